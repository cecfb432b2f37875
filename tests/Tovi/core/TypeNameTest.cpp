/*
 * Checks that shortTypeName cuts a type's full name down to its bare last part, whatever
 * namespaces, classes or template arguments surround it, and that the form taking a type as
 * template argument keeps its result.
 */
#include "Tovi/core/TypeName.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace tovitest {

struct Outer {
    struct Inner {};
};
template <class T>
struct Holder {};

namespace {
struct Hidden {};
}  // namespace

TEST(ShortTypeName, DropsNamespacesEnclosingClassesAndTemplateArguments) {
    const struct {
        const std::type_info& type;
        const char* expected;
    } cases[] = {
        {typeid(Outer), "Outer"},
        {typeid(Outer::Inner), "Inner"},
        {typeid(Hidden), "Hidden"},
        {typeid(Holder<Outer::Inner>), "Holder"},
        {typeid(std::vector<Holder<int>>), "vector"},
        {typeid(int), "int"},
    };
    // The raw type name goes into the failure message, as its form depends on the compiler.
    for (const auto& c : cases) EXPECT_EQ(Tovi::shortTypeName(c.type), c.expected) << c.type.name();
}

TEST(ShortTypeName, IsKeptPerType) {
    EXPECT_EQ(Tovi::shortTypeName<Outer::Inner>(), "Inner");
    // Comparing addresses shows that both calls return the same stored string and not equal
    // copies.
    EXPECT_EQ(&Tovi::shortTypeName<Outer::Inner>(), &Tovi::shortTypeName<Outer::Inner>());
}

}  // namespace tovitest
