#pragma once
// Runs the built game as a tester does: a headless process of its own on a work directory of
// the test's (its data directory, script and trace), with what it printed and traced.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <iterator>
#include <thread>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

extern char** environ;

// All of `file`, or "" when it cannot be read.
inline std::string ContentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct GameRun {
    int status = -1;     // the exit status; 137 when it had to be killed after the time limit
    std::string output;  // standard output and error
    std::vector<nlohmann::json> trace;

    // Index of the first trace line from `from` on whose members include all of `match`; -1 for none.
    long Find(const nlohmann::json& match, long from = 0) const {
        for (long i = std::max(from, 0L); i < static_cast<long>(trace.size()); ++i) {
            bool all = true;
            for (const auto& [key, value] : match.items())
                all = all && trace[i].value(key, nlohmann::json()) == value;
            if (all) return i;
        }
        return -1;
    }
    bool Has(const nlohmann::json& match) const { return Find(match) >= 0; }
    // Whether the object at `path` is there and active once the first `rows` trace lines have
    // happened (created active, then switched by "active" lines, gone when destroyed).
    bool ActiveAfter(const std::string& path, long rows) const {
        bool active = false;
        for (long i = 0; i < rows && i < static_cast<long>(trace.size()); ++i) {
            if (trace[i].value("path", "") != path) continue;
            if (trace[i]["ev"] == "create") active = true;
            if (trace[i]["ev"] == "active") active = trace[i]["value"];
            if (trace[i]["ev"] == "destroy") active = false;
        }
        return active;
    }
};

// A fresh work directory per process and test, removed with the fixture.
class GameRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(game_)) << game_ << " is missing: build the lumbra target first";
        std::filesystem::remove_all(work_);
        std::filesystem::create_directories(work_);
    }
    void TearDown() override { std::filesystem::remove_all(work_); }

    // `arguments` after --headless and the work directory's --data-dir and --trace; the run
    // must end normally.
    GameRun Play(const std::string& arguments, const std::string& script = "") {
        GameRun run = Start(arguments, script);
        EXPECT_EQ(run.status, 0) << arguments << "\n" << run.output;
        return run;
    }

    // The same, whatever its exit status; a run still going after `limit` seconds is killed.
    GameRun Start(const std::string& arguments, const std::string& script = "", int limit = 60) {
        std::string command = environment_ + " timeout -s KILL " + std::to_string(limit) + " '" +
                              game_.string() + "' " + (headless_ ? "--headless " : "") +
                              (givesDataDirectory_ ? "--data-dir '" + (work_ / "data").string() + "' " : "") +
                              "--trace '" + (work_ / "trace.jsonl").string() + "' " + arguments;
        if (!script.empty()) {
            std::ofstream(work_ / "play.script") << script;
            command += " --script '" + (work_ / "play.script").string() + "'";
        }
        GameRun run;
        std::filesystem::remove(work_ / "trace.jsonl");
        FILE* pipe = popen((command + " 2>&1").c_str(), "r");
        if (!pipe) {
            ADD_FAILURE() << "cannot start " << command;
            return run;
        }
        std::array<char, 4096> chunk;
        while (size_t n = std::fread(chunk.data(), 1, chunk.size(), pipe)) run.output.append(chunk.data(), n);
        const int status = pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::ifstream in(work_ / "trace.jsonl");
        for (std::string line; std::getline(in, line);) {
            try {
                run.trace.push_back(nlohmann::json::parse(line));
            } catch (const nlohmann::json::exception&) {
                ADD_FAILURE() << "a trace line is not JSON: " << line;
            }
        }
        return run;
    }

    // A copy of the game in the background, headless on the work directory's data directory
    // with `arguments` after those, its output in `log`.
    pid_t StartInBackground(const std::vector<std::string>& arguments, const std::filesystem::path& log) {
        std::vector<std::string> all = {game_.string(), "--headless", "--data-dir", dataDirectory().string()};
        all.insert(all.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (const std::string& a : all) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        pid_t pid = -1;
        EXPECT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }
    // Waits until `file` holds `content`; false after ten seconds.
    static bool WaitForContent(const std::filesystem::path& file, const std::string& content) {
        for (int i = 0; i < 1000; ++i) {
            if (ContentOf(file) == content) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    // Sends `signal` and waits for the end: the exit status, or 128 + the signal that ended it.
    static int EndWith(pid_t pid, int signal) {
        kill(pid, signal);
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    const std::filesystem::path& work() const { return work_; }
    std::filesystem::path dataDirectory() const { return work_ / "data"; }

    // Starts the next run as a new player would: nothing remembered.
    void ForgetData() { std::filesystem::remove_all(dataDir()); }
    // Where the runs keep what they remember.
    std::filesystem::path dataDir() const { return work_ / "data"; }

    // What the runs get before the game's command: "env -u HOME", say.
    void environment(std::string prefix) { environment_ = std::move(prefix); }
    // Whether the runs are headless (the default) or open a window (on SDL's dummy video driver,
    // say, given through environment()).
    void headless(bool value) { headless_ = value; }
    // Whether the runs get the work directory's --data-dir.
    void givesDataDirectory(bool value) { givesDataDirectory_ = value; }

    const std::filesystem::path& game() const { return game_; }

private:
    std::string environment_;
    bool givesDataDirectory_ = true;
    bool headless_ = true;
    std::filesystem::path game_ = LUMBRA_BINARY_DIR "/app/lumbra";
    std::filesystem::path work_ = std::filesystem::temp_directory_path() /
                                  ("lumbra-run-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
};
