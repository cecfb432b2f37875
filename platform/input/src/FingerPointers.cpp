/*
 * Hands each finger that goes down a small pointer number, the lowest one free, and keeps it under
 * the touch device and finger pair until Up gives it back.
 */
#include "platform/input/FingerPointers.h"

#include <set>

namespace platform {

int FingerPointers::Down(std::int64_t touchDevice, std::int64_t finger) {
    if (const auto held = ids_.find({touchDevice, finger}); held != ids_.end()) return held->second;
    // Numbers freed by lifted fingers are used again: with 0 and 2 held, the next finger gets 1.
    std::set<int> taken;
    for (const auto& [key, id] : ids_) taken.insert(id);
    int id = 0;
    while (taken.contains(id)) ++id;
    ids_[{touchDevice, finger}] = id;
    return id;
}

std::optional<int> FingerPointers::Held(std::int64_t touchDevice, std::int64_t finger) const {
    const auto it = ids_.find({touchDevice, finger});
    return it == ids_.end() ? std::nullopt : std::optional<int>(it->second);
}

std::optional<int> FingerPointers::Up(std::int64_t touchDevice, std::int64_t finger) {
    const auto it = ids_.find({touchDevice, finger});
    if (it == ids_.end()) return std::nullopt;
    const int id = it->second;
    ids_.erase(it);
    return id;
}

}  // namespace platform
