#pragma once
// Picking a lane's object out of the four authored per lane, in lane order.
#include <stdexcept>
#include <string>

#include "game/shared/TypeNote.h"

template <class T>
T& ForLane(TypeNote lane, T& left, T& up, T& down, T& right) {
    switch (lane) {
        case TypeNote::Left:
            return left;
        case TypeNote::Up:
            return up;
        case TypeNote::Down:
            return down;
        case TypeNote::Right:
            return right;
    }
    throw std::out_of_range("no lane " + std::to_string(static_cast<int>(lane)));
}
