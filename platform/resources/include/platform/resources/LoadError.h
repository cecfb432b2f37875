#pragma once
// A broken authored file: the message is one line naming the file, the object path and the field.
#include <stdexcept>
#include <string>

namespace platform {

class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
