#pragma once
// Base of everything the engine owns (scene objects, components, assets), and the weak
// reference through which game code holds them: a reference to a destroyed object reads as absent
// once the engine has released it at the end of the frame (`destroying()` tells at once).
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/SharedText.h"

namespace platform {

class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int instanceId() const { return id_; }

protected:
    Object();

private:
    int id_;
};

// The name of a scene object or an asset. Components have none of their own (their object's
// tells them apart), so that the thousands of components of a long song list carry no name. Names
// repeat (every entry of a list has its Play and its Name), so each is kept once for the process.
class Named {
public:
    const std::string& name() const { return name_.str(); }
    void name(std::string_view value) { name(SharedText(value)); }
    void name(SharedText value) {
        name_ = value;
        ++renames_;
    }
    const SharedText& sharedName() const { return name_; }
    // Counts the names given on this thread, so that what finds objects by name can tell when a
    // name it went by may have changed.
    static std::uint64_t renames() { return renames_; }

private:
    static inline thread_local std::uint64_t renames_ = 0;
    SharedText name_;
};

// Raised when game code uses a reference that is absent or whose object was destroyed.
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : raw_(object) {
        if (object) life_ = static_cast<const Object*>(object)->weak_from_this();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    // The object, or nullptr when it was never set or has been destroyed.
    T* get() const { return raw_ && !life_.expired() ? raw_ : nullptr; }
    T* operator->() const { return &operator*(); }
    T& operator*() const {
        T* object = get();
        if (!object) throw MissingReference("reference to a missing or destroyed object");
        return *object;
    }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* raw_ = nullptr;
    std::weak_ptr<const Object> life_;
};

}  // namespace platform
