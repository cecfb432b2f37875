#pragma once
// One row of a compact-number table: values below `maxValue` (and at or above the next smaller
// row's) are written with the suffix `output`.
#include <string>
#include <vector>

namespace Tovi {

class CurrencyFormatter {
public:
    double maxValue;
    std::string output;

    CurrencyFormatter(double maxValue, std::string output);

    // The shared table " " below a thousand, then "K", "M" and "B"; built on first use.
    static const std::vector<CurrencyFormatter>& Standard();

    bool operator==(const CurrencyFormatter&) const = default;
};

}  // namespace Tovi
