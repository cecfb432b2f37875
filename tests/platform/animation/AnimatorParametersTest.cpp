/*
 * Checks an animator's bool and int parameters from the caller's side, using the lane scene that
 * the fixture loads. Good sets are read back and looked up among the trace lines, while wrong
 * names and types are looked up among the warnings. The parameters Pass, Stop, Miss and Check and
 * their starting values come from the scene's data, so changing that data changes what these tests
 * expect.
 */
#include <functional>
#include <nlohmann/json.hpp>

#include "AnimatorScene.h"

namespace animationtest {
namespace {

using platform::Animator;

class AnimatorParameters : public AnimatorScene {};

TEST_F(AnimatorParameters, StartWithTheirAuthoredValuesAndKeepWhatIsSet) {
    Animator& lane = Lane();
    // Stop starts as true, which shows that the values are read from the asset and are not simply
    // false and 0.
    EXPECT_FALSE(lane.GetBool("Pass"));
    EXPECT_TRUE(lane.GetBool("Stop"));
    EXPECT_EQ(lane.GetInteger("Check"), 0);

    lane.SetBool("Pass", true);
    lane.SetBool("Stop", false);
    lane.SetInteger("Check", 3);
    // A second set replaces the first, and negative numbers are kept as they are.
    lane.SetInteger("Check", -2);
    EXPECT_TRUE(lane.GetBool("Pass"));
    EXPECT_FALSE(lane.GetBool("Stop"));
    EXPECT_FALSE(lane.GetBool("Miss"));
    EXPECT_EQ(lane.GetInteger("Check"), -2);
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(AnimatorParameters, EverySetGoesIntoTheTraceChangedOrNot) {
    Animator& lane = Lane();
    // Pass is false already, so this set changes nothing and still has to leave a line.
    lane.SetBool("Pass", false);
    lane.SetInteger("Check", 2);
    lane.SetInteger("Check", 2);

    ASSERT_EQ(anims.size(), 3u);
    // Picks out the three fields under test, so other fields in a trace line do not disturb the
    // comparison.
    const auto fields = [](const nlohmann::ordered_json& line) {
        return nlohmann::ordered_json{
            {"path", line["path"]}, {"parameter", line["parameter"]}, {"value", line["value"]}};
    };
    EXPECT_EQ(fields(anims[0]),
              (nlohmann::ordered_json{{"path", "Lane"}, {"parameter", "Pass"}, {"value", false}}));
    EXPECT_EQ(fields(anims[1]),
              (nlohmann::ordered_json{{"path", "Lane"}, {"parameter", "Check"}, {"value", 2}}));
    // Compares the whole lines: no frame runs between the two sets, so the repeat must look
    // exactly like the first.
    EXPECT_EQ(anims[2], anims[1]);
}

TEST_F(AnimatorParameters, UnknownNamesAndTheOtherTypeAreAWarningAndChangeNothing) {
    struct Call {
        const char* what;
        std::function<void(Animator&)> call;
        const char* named;  // in the warning
    };
    // Bools and ints are looked up apart, so an existing name of the other type counts as unknown.
    // Reading returns false or 0 then, with no conversion: Stop is true, yet it reads as 0 and not
    // 1 when asked for as an int.
    const Call calls[] = {
        {"setting an unknown bool", [](Animator& a) { a.SetBool("Hit", true); }, "no bool parameter 'Hit'"},
        {"setting an unknown int", [](Animator& a) { a.SetInteger("Score", 4); }, "no int parameter 'Score'"},
        {"setting an int as a bool", [](Animator& a) { a.SetBool("Check", true); },
         "no bool parameter 'Check'"},
        {"setting a bool as an int", [](Animator& a) { a.SetInteger("Pass", 1); }, "no int parameter 'Pass'"},
        {"reading an unknown bool", [](Animator& a) { EXPECT_FALSE(a.GetBool("Hit")); },
         "no bool parameter 'Hit'"},
        {"reading a bool as an int", [](Animator& a) { EXPECT_EQ(a.GetInteger("Stop"), 0); },
         "no int parameter 'Stop'"},
    };
    for (const Call& c : calls) {
        SCOPED_TRACE(c.what);
        // Loads the scene again so each call starts from the authored values. The lists are
        // cleared after the load, not before, so that only the call itself is counted.
        Animator& lane = Lane();
        warnings.clear();
        anims.clear();
        c.call(lane);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(c.named), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find("Lane"), std::string::npos) << "names the object: " << warnings[0];
        // A refused set must not be traced, and the state and parameters below must still be the
        // authored ones.
        EXPECT_TRUE(anims.empty());
        EXPECT_EQ(lane.currentState(), "Idle");
        EXPECT_FALSE(lane.GetBool("Pass"));
        EXPECT_EQ(lane.GetInteger("Check"), 0);
    }
}

}  // namespace
}  // namespace animationtest
