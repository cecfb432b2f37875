#pragma once
// The short name of a type, as configuration assets and on-demand objects are named after it:
// no namespace, no enclosing class and no template arguments ("Tovi::Audio::Data" is "Data").
#include <string>
#include <typeinfo>

namespace Tovi {

std::string shortTypeName(const std::type_info& type);

template <class T>
const std::string& shortTypeName() {
    static const std::string name = shortTypeName(typeid(T));
    return name;
}

}  // namespace Tovi
