#pragma once
// Tests: colours alike to a given accuracy, widgets under the pointer, points inside a circle, and
// empty references or arrays.
#include <concepts>
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/core/Math.h"

namespace platform {
class EventSystem;
}

namespace Tovi {

// An array that can be missing: a pointer to a vector.
template <class T>
inline constexpr bool isArrayPointer = false;
template <class E, class A>
inline constexpr bool isArrayPointer<std::vector<E, A>*> = true;
template <class E, class A>
inline constexpr bool isArrayPointer<const std::vector<E, A>*> = true;

// A reference that can be empty: a raw or smart pointer, an engine reference, a function object.
// Pointers to vectors are arrays and tested as such.
template <class T>
concept NullableReference = !isArrayPointer<T> && requires(const T& value) {
    { value == nullptr } -> std::convertible_to<bool>;
};

class Bool {
public:
    Bool() = delete;

    // True when each of the four channels times `acurate`, truncated towards zero, is the same in both.
    static bool ColorCompare(const platform::Color& a, const platform::Color& b, float acurate);
    // True when a widget lies under the pointer's current horizontal position at the height of
    // `position`. The running event system answers, whichever one is given; without one this
    // throws platform::MissingReference.
    static bool IsPointerOverUIObject(const platform::EventSystem* eventSystem, platform::Vec2 position);
    // True when `to` lies strictly within `radius` of `from`, counting only x and y.
    static bool insideCircle(float radius, platform::Vec3 from, platform::Vec3 to);

    // True when `value` is an empty reference.
    template <NullableReference T>
    static bool nullPtr(const T& value) {
        return value == nullptr;
    }
    // As above, and calls `callback` every time before answering; an empty one throws
    // std::bad_function_call after the test.
    template <NullableReference T>
    static bool nullPtr(const T& value, const std::function<void()>& callback) {
        const bool result = value == nullptr;
        callback();
        return result;
    }
    // True when the array is missing or has no elements.
    template <class E, class A>
    static bool nullPtr(const std::vector<E, A>* array) {
        return array == nullptr || array->empty();
    }
    // As above, and calls `callback` with the answer before giving it; an empty one throws
    // std::bad_function_call after the test.
    template <class E, class A>
    static bool nullPtr(const std::vector<E, A>* array, const std::function<void(bool)>& callback) {
        const bool result = nullPtr(array);
        callback(result);
        return result;
    }
};

}  // namespace Tovi
