#pragma once
// A fixture for the order tests: the test types registered, the engine's log quiet and the
// recorders' journal empty at the start of each case.
#include <gtest/gtest.h>

#include "Recorder.h"
#include "platform/core/Log.h"

namespace coretest {

template <class Base = ::testing::Test>
class JournalFixture : public Base {
protected:
    void SetUp() override {
        RegisterTestTypes();
        platform::Log::quiet(true);
        journal().clear();
    }
    void TearDown() override { platform::Log::quiet(false); }
};

}  // namespace coretest
