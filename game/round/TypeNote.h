#pragma once
// The four lanes; every per-lane table of a round is in this order.
#include <cstdint>

enum class TypeNote : std::int32_t { Left = 0, Up = 1, Down = 2, Right = 3 };
