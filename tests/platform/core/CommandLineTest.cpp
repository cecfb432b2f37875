/*
 * Table-driven checks of two text parsers, the one for command-line options and the one for input
 * scripts. Each is shown one good input whose parsed fields are compared, then a table of bad
 * ones, where the exact text of the exception is what counts. Good options also go from
 * ParseOptions into RefuseInPage, which throws the same UsageError for those that a browser page
 * cannot honour. The cases share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "platform/core/Script.h"
#include "platform/runtime/Options.h"

namespace coretest {
namespace {

TEST(Options, ReadsEveryOption) {
    const platform::Options o = platform::ParseOptions(
        {"--headless", "--scene", "2",          "--fps",        "240",      "--seconds", "5",
         "--seed",     "7",       "--data-dir", "/tmp/d",       "--script", "s.txt",     "--trace",
         "t.jsonl",    "--size",  "800x600",    "--screenshot", "a.png",    "--at",      "1.5",
         "--bot-latency", "0.04"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scene, "2");
    EXPECT_EQ(*o.fps, 240);
    EXPECT_EQ(*o.seconds, 5);
    EXPECT_EQ(*o.seed, 7u);
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 600);
    // An ASSERT, because the next check reads element 0, which an empty list does not have.
    ASSERT_EQ(o.screenshots.size(), 1u);
    EXPECT_EQ(o.screenshots[0].at, 1.5);
    // Compared exactly: this holds only if the text 0.04 is parsed to the very double that the
    // literal gives.
    EXPECT_EQ(o.botLatency, 0.04);
}

struct BadOptions {
    std::vector<std::string> args;
    const char* message;
    // GoogleTest finds this by argument lookup and prints the arguments when a case fails, instead
    // of the raw bytes of the struct.
    friend void PrintTo(const BadOptions& c, std::ostream* os) { *os << testing::PrintToString(c.args); }
};

class OptionErrors : public ::testing::TestWithParam<BadOptions> {};

TEST_P(OptionErrors, NameTheOption) {
    try {
        platform::ParseOptions(GetParam().args);
        // FAIL records the failure and returns without throwing, so the catch below cannot swallow
        // it.
        FAIL() << "accepted";
    } catch (const platform::UsageError& e) {
        EXPECT_STREQ(e.what(), GetParam().message);
    }
}

// The table covers an unknown name, a missing value, malformed values, numbers out of range and
// broken pairs. For --bot-latency both -0.01 and 2 are refused, while 0.04 passes in the test
// above. --at and --screenshot need each other, in that order: --at alone has no file to belong
// to, and a file without --at has no time.
INSTANTIATE_TEST_SUITE_P(
    Table, OptionErrors,
    ::testing::Values(BadOptions{{"--bogus"}, "unknown option --bogus"},
                      BadOptions{{"--fps"}, "option --fps needs a value"},
                      BadOptions{{"--fps", "fast"}, "option --fps: 'fast' is not a valid value"},
                      BadOptions{{"--seconds", "-1"}, "option --seconds: '-1' is not a valid value"},
                      BadOptions{{"--frames", "2.5"}, "option --frames: '2.5' is not a valid value"},
                      BadOptions{{"--bot-latency", "-0.01"},
                                 "option --bot-latency: '-0.01' is not a valid value"},
                      BadOptions{{"--bot-latency", "2"}, "option --bot-latency: '2' is not a valid value"},
                      BadOptions{{"--size", "800"}, "option --size: '800' is not WIDTHxHEIGHT"},
                      BadOptions{{"--at", "1"}, "option --at must follow a --screenshot FILE"},
                      BadOptions{{"--screenshot", "a.png"}, "option --screenshot a.png needs --at SECONDS"},
                      BadOptions{{"--ads", "fill=2"},
                                 "option --ads: 'fill=2': '2' is not a share between 0 and 1"}));

TEST(Options, APageRefusesWhatMakesNoSenseInIt) {
    const std::vector<std::pair<std::vector<std::string>, const char*>> cases{
        {{"--data-dir", "/etc"}, "option --data-dir makes no sense in a page: the records live in the browser's storage"},
        {{"--content", "c"}, "option --content makes no sense in a page: the content is packed into the page"},
        {{"--songs", "s"}, "option --songs makes no sense in a page: a page reads no folder of the player's"},
        {{"--headless", "--fps", "60"}, "option --headless makes no sense in a page: a page always shows the game"},
    };
    for (const auto& [args, message] : cases) {
        try {
            // Both calls are inside the try, so a parse error would be caught too; the message
            // comparison then tells it from the refusal that is wanted.
            platform::RefuseInPage(platform::ParseOptions(args));
            // Non-fatal, unlike FAIL, so the remaining cases still run.
            ADD_FAILURE() << args[0] << " accepted";
        } catch (const platform::UsageError& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
    // The other side of the rule: these options must stay usable in a page, --fps among them, so
    // the refusal above of --headless with --fps is due to --headless alone.
    EXPECT_NO_THROW(platform::RefuseInPage(platform::ParseOptions(
        {"--scene", "Round", "--fps", "60", "--seed", "7", "--trace", "/t.jsonl", "--autoplay", "--ads", "off"})));
}

TEST(Script, ParsesCommandsAndComments) {
    // Comments, whole or trailing, and the blank line give no command, and two commands may share
    // the time 1.5.
    const auto script = platform::Script::Parse(
        "# start\n0 click Play  # the button\n\n1.5 tap 10 20\n1.5 key Space\n3 quit\n", "s.txt");
    ASSERT_EQ(script.commands().size(), 4u);
    EXPECT_EQ(script.commands()[0].verb, "click");
    EXPECT_EQ(script.commands()[0].args, std::vector<std::string>{"Play"});
    EXPECT_EQ(script.commands()[1].at, 1.5);
    EXPECT_EQ(script.commands()[3].line, 6);
}

struct BadLine {
    const char* text;
    const char* message;
    friend void PrintTo(const BadLine& c, std::ostream* os) {
        *os << testing::PrintToString(std::string(c.text));
    }
};

class ScriptErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptErrors, NameFileLineAndWhy) {
    try {
        platform::Script::Parse(GetParam().text, "s.txt");
        FAIL() << "accepted";
    } catch (const platform::ScriptError& e) {
        EXPECT_STREQ(e.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScriptErrors,
    ::testing::Values(BadLine{"soon click A", "s.txt:1: 'soon' is not a time in seconds"},
                      BadLine{"2 quit\n1 quit", "s.txt:2: time 1 is earlier than the line before"},
                      BadLine{"1 jump", "s.txt:1: unknown command 'jump'"},
                      BadLine{"1 tap 10", "s.txt:1: 'tap' takes 2 argument(s)"},
                      BadLine{"1 tap 10 y", "s.txt:1: 'y' is not a number"},
                      BadLine{"\n\n3", "s.txt:3: a command is missing after the time"}));

}  // namespace
}  // namespace coretest
