/*
 * Runs Tovi::Array's fill, random pick and visit over several kinds of sequence: vectors, a fixed
 * array, a packed bool vector, forward lists and computed ranges. The mix matters because these
 * offer different things, such as no size or no stored elements. Random picks draw on the engine's
 * shared generator, which one test reseeds so that a run of picks can be repeated.
 */
#include "Tovi/util/Array.h"

#include <gtest/gtest.h>

#include <array>
#include <forward_list>
#include <map>
#include <ranges>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Random.h"

namespace {

using Tovi::Array;

TEST(ArrayClear, FillsAndHandsBackTheSameArray) {
    std::vector<int> ints{1, 2, 3};
    // The addresses are compared, so returning a filled copy would fail even though its contents
    // matched.
    EXPECT_EQ(&Array::clear(ints, 7), &ints);
    EXPECT_EQ(ints, (std::vector<int>{7, 7, 7}));

    std::array<std::string, 2> names{"a", "b"};
    Array::clear(names, std::string("x"));
    EXPECT_EQ(names, (std::array<std::string, 2>{"x", "x"}));

    // A vector<bool> yields proxy objects instead of bool references, so a fill that binds its
    // elements to bool& would not compile here.
    std::vector<bool> flags{true, false, true};
    Array::clear(flags, false);
    EXPECT_EQ(flags, (std::vector<bool>{false, false, false}));

    std::vector<int> none;
    EXPECT_TRUE(Array::clear(none, 1).empty());
}

TEST(ArrayGetRandomElement, EmptySequenceIsOutOfRange) {
    EXPECT_THROW(Array::GetRandomElement(std::vector<int>()), std::out_of_range);
    // A forward_list has no size(), so emptiness has to be found from its iterators.
    EXPECT_THROW(Array::GetRandomElement(std::forward_list<int>()), std::out_of_range);
}

TEST(ArrayGetRandomElement, EveryElementComesUpAboutEquallyOften) {
    const std::vector<int> six{10, 11, 12, 13, 14, 15};
    std::map<int, int> seen;
    for (int i = 0; i < 6000; ++i) ++seen[Array::GetRandomElement(six)];
    // An element that never came up has no entry in the map, so the range checks below could not
    // notice it. This count has to hold first.
    ASSERT_EQ(seen.size(), 6u);
    // Expected 1000 each, with a standard deviation near 29.
    for (const auto& [element, times] : seen) {
        // A margin of 200 is nearly seven standard deviations, so a fair pick practically never
        // fails although no seed is set here.
        EXPECT_GT(times, 800) << element;
        EXPECT_LT(times, 1200) << element;
    }
    EXPECT_EQ(Array::GetRandomElement(std::vector<int>{42}), 42);
}

TEST(ArrayGetRandomElement, WalksSequencesWithoutAnIndexAndFollowsTheEngineSeed) {
    const std::forward_list<std::string> names{"a", "b", "c", "d"};
    const auto draw = [&] {
        std::vector<std::string> out;
        for (int i = 0; i < 40; ++i) out.push_back(Array::GetRandomElement(names));
        return out;
    };
    platform::Random::seed(1234);
    const std::vector<std::string> first = draw();
    // The same seed restarts the generator, so the second batch of 40 picks must equal the first
    // as long as platform::Random is their one source of chance.
    platform::Random::seed(1234);
    EXPECT_EQ(draw(), first);
    // "d" is the last of four elements, the one an upper bound set too low by one would never
    // reach.
    EXPECT_NE(std::ranges::find(first, "d"), first.end());

    // The range is a temporary and its elements 3, 4 and 5 are computed on demand, so there is no
    // stored element to refer to.
    const int drawn = Array::GetRandomElement(std::views::iota(3, 6));
    EXPECT_GE(drawn, 3);
    EXPECT_LT(drawn, 6);
}

TEST(ArrayForEach, VisitsInOrder) {
    std::vector<int> values{4, 5, 6};
    std::vector<int> seen;
    Array::forEach(values, [&](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, values);

    // Taking int& lets the callback change the sequence in place, so elements must be passed on
    // without a copy in between.
    Array::forEach(values, [](int& v) { v *= 10; });
    EXPECT_EQ(values, (std::vector<int>{40, 50, 60}));

    std::vector<int> none;
    Array::forEach(none, [](int) { FAIL() << "called on an empty sequence"; });
}

TEST(ArrayForEach, TwoArgumentCallbackGetsTheIndexFromZero) {
    const std::forward_list<std::string> names{"a", "b", "c"};
    std::vector<std::pair<std::string, int>> seen;
    Array::forEach(names, [&](const std::string& name, int index) { seen.emplace_back(name, index); });
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"a", 0}, {"b", 1}, {"c", 2}}));

    int sum = 0;
    // The pairs are (1,0), (2,1) and (3,2), giving 0 + 2 + 6 = 8. An index starting at 1 would
    // give 14.
    Array::forEach(std::views::iota(1, 4), [&](int v, int index) { sum += v * index; });
    EXPECT_EQ(sum, 1 * 0 + 2 * 1 + 3 * 2);
}

}  // namespace
