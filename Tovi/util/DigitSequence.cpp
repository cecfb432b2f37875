#include "Tovi/util/DigitSequence.h"

#include <charconv>
#include <cmath>

namespace Tovi {

DigitSequence::Iterator DigitSequence::begin() const {
    if (!std::isfinite(source_)) return Iterator(std::string());
    // The whole part in plain notation, so that large numbers give digits rather than an exponent.
    char buffer[320];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::trunc(std::fabs(source_)),
                                       std::chars_format::fixed);
    return Iterator(std::string(buffer, written.ptr));
}

}  // namespace Tovi
