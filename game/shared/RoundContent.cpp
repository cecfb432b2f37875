/*
 * Tests authored numbers and words the first bad one for the scene's author, for example
 * "listWeeks[1].maxNote: 0, a week needs at least 1 note". Weeks are checked in table order,
 * before the note templates.
 */
#include "game/shared/RoundContent.h"

#include <sstream>

namespace RoundContent {
namespace {

template <class T>
std::string weekFault(std::size_t index, const char* field, T value, const char* rule) {
    std::ostringstream out;
    out << "listWeeks[" << index << "]." << field << ": " << value << ", " << rule;
    return out.str();
}

}  // namespace

std::string Fault(const std::vector<Week>& weeks, std::size_t noteTemplates) {
    if (weeks.empty()) return "listWeeks: the week table is empty";
    for (std::size_t i = 0; i < weeks.size(); ++i) {
        const Week& w = weeks[i];
        if (w.maxNote < 1) return weekFault(i, "maxNote", w.maxNote, "a week needs at least 1 note");
        // Written as a negated comparison so that NaN, which fails every comparison, is refused
        // along with zero and negatives.
        if (!(w.timeNextNote > 0)) return weekFault(i, "timeNextNote", w.timeNextNote, "must be above 0 seconds");
        if (!(w.durationNote > 0)) return weekFault(i, "durationNote", w.durationNote, "must be above 0 seconds");
    }
    if (noteTemplates == 0) return "listNotes: no note templates";
    return {};
}

std::string BalanceFault(float maximum) {
    // A maximum of 2 starts at 1, between 0 and 2; a maximum of 1 would halve to 0, already an
    // end.
    if (maximum >= 2) return {};  // NaN too is refused
    std::ostringstream out;
    out << "notePass: balance maximum " << maximum << ", must be at least 2";
    return out.str();
}

}  // namespace RoundContent
