#pragma once
// What a round's authored content must hold to be played: a week table whose every week needs
// at least one note and has positive intervals and travel times, and at least one note template.
// A scene that breaks it is refused when it loads, naming the value.
#include <cstddef>
#include <string>
#include <vector>

#include "game/shared/Week.h"

namespace RoundContent {

// "field: why" for the first value that breaks the rules, or empty.
std::string Fault(const std::vector<Week>& weeks, std::size_t noteTemplates);

// The two-player balance starts in the middle, strictly between its two ends.
std::string BalanceFault(float maximum);

}  // namespace RoundContent
