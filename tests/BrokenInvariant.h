#pragma once
// Fixtures of death tests of the engine's and the framework's invariants, which debug builds check
// (an optimized build skips the test): a broken one stops the program at once, naming what it
// means. Each death runs in a fresh copy of the test program, as the engine's threads need.
#include <gtest/gtest.h>

template <class Fixture = ::testing::Test>
class InvariantCheck : public Fixture {
protected:
    void SetUp() override {
#ifdef NDEBUG
        GTEST_SKIP() << "invariants are checked in debug builds only";
#endif
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        Fixture::SetUp();
    }
};

using BrokenInvariant = InvariantCheck<>;
