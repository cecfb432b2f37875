/*
 * Builds the rows of a compact-number table and keeps one standard table, in rising order of
 * limit, shared by const reference.
 */
#include "Tovi/util/CurrencyFormatter.h"

#include <utility>

namespace Tovi {

CurrencyFormatter::CurrencyFormatter(double maxValue, std::string output)
    : maxValue(maxValue), output(std::move(output)) {}

const std::vector<CurrencyFormatter>& CurrencyFormatter::Standard() {
    static const std::vector<CurrencyFormatter> table{
        {1000, " "}, {1'000'000, "K"}, {1'000'000'000, "M"}, {1'000'000'000'000, "B"}};
    return table;
}

}  // namespace Tovi
