#pragma once
// Values that cross the Java bridge, each with its Java type: the bridge passes a C++ long as a
// Java long, an int as a Java int, a vector of longs as a long[], text as a String.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace platform::android {

class JavaObject;

class JavaValue {
public:
    using Storage = std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, std::string,
                                 std::vector<std::int64_t>, std::shared_ptr<JavaObject>>;

    JavaValue() = default;
    JavaValue(bool v) : value_(v) {}
    JavaValue(std::int32_t v) : value_(v) {}
    JavaValue(std::int64_t v) : value_(v) {}
    JavaValue(double v) : value_(v) {}
    JavaValue(std::string v) : value_(std::move(v)) {}
    JavaValue(const char* v) : value_(std::string(v)) {}
    JavaValue(std::vector<std::int64_t> v) : value_(std::move(v)) {}
    JavaValue(std::shared_ptr<JavaObject> v) : value_(std::move(v)) {}

    // "void", "boolean", "int", "long", "double", "String", "long[]" or the object's class.
    std::string javaType() const;
    bool isVoid() const { return std::holds_alternative<std::monostate>(value_); }
    const std::string& text() const;
    std::shared_ptr<JavaObject> object() const;
    const Storage& storage() const { return value_; }
    // {"type": "long", "value": 200} for the trace.
    nlohmann::ordered_json describe() const;

private:
    Storage value_;
};

// What the Java side throws: a missing class, field or method, or a rejected call.
class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform::android
