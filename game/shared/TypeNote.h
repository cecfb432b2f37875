#pragma once
// The four lanes; every per-lane table of a round is in this order.
#include <cstdint>

#include "platform/reflect/Fields.h"

enum class TypeNote : std::int32_t { Left = 0, Up = 1, Down = 2, Right = 3 };

// A note of any other lane would be met by no judge.
template <>
struct platform::reflect::EnumRange<TypeNote> {
    static constexpr TypeNote first = TypeNote::Left;
    static constexpr TypeNote last = TypeNote::Right;
};
