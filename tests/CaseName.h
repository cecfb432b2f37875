#pragma once
// Table cases in the test output. A case with a `name` names its test after it (CaseName{} as
// the last argument of INSTANTIATE_TEST_SUITE_P) and prints as it where gtest and CTest show
// "GetParam() = ..." (a PrintTo beside the case's struct), so that a failing case says which
// it is rather than showing the case's raw bytes.
#include <gtest/gtest.h>

#include <string>

struct CaseName {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return std::string(info.param.name);
    }
};
