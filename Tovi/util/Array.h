#pragma once
// Helpers on sequences of any element type: fill, pick a random element, visit in order.
#include <concepts>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <utility>

#include "platform/core/Random.h"

namespace Tovi {

// A callback taking an element of `R`, or an element and its index.
template <class F, class R>
concept ElementCallback = std::invocable<F&, std::ranges::range_reference_t<R>>;
template <class F, class R>
concept IndexedElementCallback = (std::invocable<F&, std::ranges::range_reference_t<R>, int>);

class Array {
public:
    Array() = delete;

    // Sets every element to `dflt` and hands back the same array.
    template <std::ranges::forward_range R>
    static R& clear(R& value, const std::ranges::range_value_t<R>& dflt) {
        for (auto&& element : value) element = dflt;
        return value;
    }

    // An element drawn uniformly with the engine's generator; an empty sequence throws std::out_of_range.
    template <std::ranges::forward_range R>
    static std::ranges::range_value_t<R> GetRandomElement(R&& ar) {
        const auto count = std::ranges::distance(ar);
        if (count == 0) throw std::out_of_range("GetRandomElement: the sequence is empty");
        const int index = platform::Random::Range(0, static_cast<int>(count));
        return *std::ranges::next(std::ranges::begin(ar), index);
    }

    // Calls `callback(element)` for each element in order.
    template <std::ranges::input_range R, ElementCallback<R> F>
    static void forEach(R&& ar, F&& callback) {
        for (auto&& element : ar) callback(std::forward<decltype(element)>(element));
    }

    // Calls `callback(element, index)` for each element in order, the index counted from 0.
    template <std::ranges::input_range R, IndexedElementCallback<R> F>
    static void forEach(R&& ar, F&& callback) {
        int index = 0;
        for (auto&& element : ar) callback(std::forward<decltype(element)>(element), index++);
    }
};

}  // namespace Tovi
