/*
 * Checks which addresses OpenURL takes, what it logs and traces for them, and how a launched
 * handler receives one. The fixture listens to the log and the trace and sorts error texts and url
 * lines into two lists, which the tests compare with what they passed in. Launching stays off
 * except in the last test, which first puts a script of its own at the front of the PATH and then
 * reads back what that script wrote. Log, trace, launch switch and PATH belong to the whole
 * process, so each is put back afterwards.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "platform/web/OpenURL.h"

namespace webtest {
namespace {

using namespace std::string_literals;

class OpenURLTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Errors still reach the listener while the log is quiet; the tests rely on both at once.
        platform::Log::quiet(true);
        platform::Log::listener([this](platform::LogLevel level, std::string_view text) {
            if (level == platform::LogLevel::Error) errors.emplace_back(text);
        });
        platform::Trace::sink([this](const nlohmann::ordered_json& line) {
            if (line["ev"] == "url") urls.push_back(line["address"].get<std::string>());
        });
    }
    // Runs even after a failed assertion, so launching never stays on for the next test. The sink
    // and the listener capture this fixture and must be gone before it is destroyed.
    void TearDown() override {
        platform::UrlOpener::enabled(false);
        platform::Trace::sink({});
        platform::Log::listener({});
        platform::Log::quiet(false);
    }
    std::vector<std::string> errors;
    std::vector<std::string> urls;
};

TEST_F(OpenURLTest, RefusesWhatIsNotAPlainHttpOrHttpsAddress) {
    struct Case {
        const char* what;
        // A std::string and not a C string, so that the case with a zero byte keeps what follows
        // it.
        std::string address;
        const char* logged;  // how the error line shows it
    };
    // The quotes in the expected text pin down both ends of the address. Control and non-ASCII
    // bytes must appear as \x and two hex digits: a tab becomes \x09, and CR LF becomes \x0d\x0a.
    const Case cases[] = {
        {"nothing", "", "''"},
        {"another scheme", "ftp://example.com/file", "'ftp://example.com/file'"},
        {"a local file", "file:///etc/passwd", "'file:///etc/passwd'"},
        {"script", "javascript:alert(1)", "'javascript:alert(1)'"},
        {"mail", "mailto:someone@example.com", "'mailto:someone@example.com'"},
        {"a scheme that only starts like http", "httpx://example.com", "'httpx://example.com'"},
        {"one slash", "http:/example.com", "'http:/example.com'"},
        {"no scheme", "//example.com", "'//example.com'"},
        {"an option for the handler", "--help", "'--help'"},
        {"no host", "https://", "'https://'"},
        {"a path instead of a host", "https:///etc/passwd", "'https:///etc/passwd'"},
        {"a query instead of a host", "https://?q=1", "'https://?q=1'"},
        {"a space inside", "https://example.com/a b", "'https://example.com/a b'"},
        {"a space before", " https://example.com", "' https://example.com'"},
        {"a tab before", "\thttps://example.com", "'\\x09https://example.com'"},
        {"a line break after", "https://example.com\n", "'https://example.com\\x0a'"},
        {"a line break inside", "https://example.com\r\nrm -rf", "'https://example.com\\x0d\\x0arm -rf'"},
        {"a zero byte inside", "https://example.com\0.evil"s, "'https://example.com\\x00.evil'"},
        {"delete", "https://example.com/\x7f", "'https://example.com/\\x7f'"},
        {"unencoded text", "https://ex\xc3\xa4mple.com", "'https://ex\\xc3\\xa4mple.com'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case, since exactly one error is expected per refusal.
        errors.clear();
        EXPECT_FALSE(platform::OpenURL(c.address));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.logged), std::string::npos) << errors[0];
        // An address with a line break must not be able to start a log line of its own.
        EXPECT_EQ(errors[0].find('\n'), std::string::npos) << "one line";
    }
    EXPECT_TRUE(urls.empty());
}

TEST_F(OpenURLTest, AcceptsHttpAndHttpsInAnyCaseAndTracesThemAsGiven) {
    const std::vector<std::string> addresses = {
        "https://example.com/privacy", "http://example.com", "HTTPS://EXAMPLE.COM/Policy",
        "hTtP://127.0.0.1:8080/a?b=c&d=%20#top", "https://user@example.com/~x/(y)"};
    EXPECT_FALSE(platform::UrlOpener::enabled()) << "nothing is launched unless the runtime asks";
    for (const std::string& address : addresses) EXPECT_TRUE(platform::OpenURL(address)) << address;
    // The url line is due even though nothing is launched, with the letter case of the address
    // kept.
    EXPECT_EQ(urls, addresses);
    // The message is evaluated only on failure, when the list has a first element.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A stand-in handler first on the PATH that writes down the arguments it was given.
class FakeHandler {
public:
    // The process id in the folder name keeps test processes running side by side apart.
    FakeHandler()
        : dir_(std::filesystem::temp_directory_path() / ("lumbra-web-" + std::to_string(getpid()))),
          oldPath_(std::getenv("PATH") ? std::getenv("PATH") : "") {
        std::filesystem::create_directories(dir_);
        const std::filesystem::path script = dir_ / "xdg-open";
        // The temporary stream closes at the end of the statement, so the script is complete
        // before anything runs it. The script writes to a .tmp name and then renames it, so a
        // reader that sees the final file sees all of it.
        std::ofstream(script)
            << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$0.args.tmp\"\nmv \"$0.args.tmp\" \"$0.args\"\n";
        // Without the execute permission the script could not be started from the PATH.
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        // The old entries stay behind the new folder, because the script itself still needs mv.
        setenv("PATH", (dir_.string() + ":" + oldPath_).c_str(), 1);
    }
    ~FakeHandler() {
        setenv("PATH", oldPath_.c_str(), 1);
        std::filesystem::remove_all(dir_);
    }
    // What the handler wrote: its argument count and first argument, once it has run.
    std::string Arguments() const {
        const std::filesystem::path written = dir_ / "xdg-open.args";
        // The handler runs in a process of its own, so its file is polled for, up to 500 x 10 ms =
        // 5 seconds. If it never appears, the result is an empty string and the comparison fails.
        for (int i = 0; i < 500 && !std::filesystem::exists(written); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::stringstream text;
        text << std::ifstream(written).rdbuf();
        return text.str();
    }

private:
    std::filesystem::path dir_;
    std::string oldPath_;
};

TEST_F(OpenURLTest, TheHandlerGetsTheAddressAsItsOneArgumentWithoutAShell) {
    FakeHandler handler;
    platform::UrlOpener::enabled(true);
    // A shell would expand $(id) and the backticks and split at the semicolon and the pipe; only
    // an argument passed on directly arrives unchanged, with a count of 1.
    const std::string address = "https://example.com/?q=$(id)&r=`id`;id|id'\"";
    ASSERT_TRUE(platform::OpenURL(address)) << (errors.empty() ? "" : errors.front());
    EXPECT_EQ(handler.Arguments(), "1\n" + address + "\n");
}

}  // namespace
}  // namespace webtest
