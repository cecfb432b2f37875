#pragma once
// What the record store asks of a record: the full path of its file.
#include <string>

namespace Tovi {

class ISerializable {
public:
    virtual ~ISerializable() = default;
    virtual const std::string& path() const = 0;
    virtual void path(std::string value) = 0;
};

}  // namespace Tovi
