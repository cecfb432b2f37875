/*
 * Hands out what a JavaValue holds, either as a typed value or as a description. Both javaType and
 * describe visit the variant with one overload per alternative, so a new alternative has to be
 * added to both visitors. The typed getters throw a JavaError worded like the Java exception, with
 * javaType naming what was found instead.
 */
#include "platform/android/JavaValue.h"

#include <nlohmann/json.hpp>
#include "platform/android/JavaBridge.h"


namespace platform::android {

std::string JavaValue::javaType() const {
    struct Visitor {
        std::string operator()(std::monostate) const { return "void"; }
        std::string operator()(bool) const { return "boolean"; }
        std::string operator()(std::int32_t) const { return "int"; }
        std::string operator()(std::int64_t) const { return "long"; }
        std::string operator()(double) const { return "double"; }
        std::string operator()(const std::string&) const { return "String"; }
        std::string operator()(const std::vector<std::int64_t>&) const { return "long[]"; }
        std::string operator()(const std::shared_ptr<JavaObject>& o) const {
            // An empty pointer has no class to ask, so it reads as "null".
            return o ? o->className() : "null";
        }
    };
    return std::visit(Visitor{}, value_);
}

const std::string& JavaValue::text() const {
    if (const auto* s = std::get_if<std::string>(&value_)) return *s;
    throw JavaError("java.lang.ClassCastException: " + javaType() + " is not a String");
}

// A wrong alternative and an empty pointer fail alike: an int gives "int is not an object", an
// empty pointer "null is not an object".
std::shared_ptr<JavaObject> JavaValue::object() const {
    if (const auto* o = std::get_if<std::shared_ptr<JavaObject>>(&value_); o && *o) return *o;
    throw JavaError("java.lang.NullPointerException: " + javaType() + " is not an object");
}

nlohmann::ordered_json JavaValue::describe() const {
    nlohmann::ordered_json out{{"type", javaType()}};
    struct Visitor {
        nlohmann::ordered_json operator()(std::monostate) const { return nullptr; }
        nlohmann::ordered_json operator()(bool v) const { return v; }
        nlohmann::ordered_json operator()(std::int32_t v) const { return v; }
        nlohmann::ordered_json operator()(std::int64_t v) const { return v; }
        nlohmann::ordered_json operator()(double v) const { return v; }
        nlohmann::ordered_json operator()(const std::string& v) const { return v; }
        nlohmann::ordered_json operator()(const std::vector<std::int64_t>& v) const { return v; }
        nlohmann::ordered_json operator()(const std::shared_ptr<JavaObject>& o) const {
            // An object is given by its id alone, so its contents are not followed from here.
            return o ? nlohmann::ordered_json(o->id()) : nlohmann::ordered_json(nullptr);
        }
    };
    out["value"] = std::visit(Visitor{}, value_);
    return out;
}

}  // namespace platform::android
