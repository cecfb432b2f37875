#pragma once
// Runs the built game as a tester does: a headless process of its own on a work directory of
// the test's (its data directory, script and trace), with what it printed and traced.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

struct GameRun {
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

    // `arguments` after --headless and the work directory's --data-dir and --trace.
    GameRun Play(const std::string& arguments, const std::string& script = "") {
        std::string command = "'" + game_.string() + "' --headless --data-dir '" + (work_ / "data").string() +
                              "' --trace '" + (work_ / "trace.jsonl").string() + "' " + arguments;
        if (!script.empty()) {
            std::ofstream(work_ / "play.script") << script;
            command += " --script '" + (work_ / "play.script").string() + "'";
        }
        GameRun run;
        FILE* pipe = popen((command + " 2>&1").c_str(), "r");
        if (!pipe) {
            ADD_FAILURE() << "cannot start " << command;
            return run;
        }
        std::array<char, 4096> chunk;
        while (size_t n = std::fread(chunk.data(), 1, chunk.size(), pipe)) run.output.append(chunk.data(), n);
        EXPECT_EQ(pclose(pipe), 0) << command << "\n" << run.output;
        std::ifstream in(work_ / "trace.jsonl");
        for (std::string line; std::getline(in, line);) run.trace.push_back(nlohmann::json::parse(line));
        return run;
    }

    // Starts the next run as a new player would: nothing remembered.
    void ForgetData() { std::filesystem::remove_all(work_ / "data"); }

private:
    std::filesystem::path game_ = LUMBRA_BINARY_DIR "/app/lumbra";
    std::filesystem::path work_ = std::filesystem::temp_directory_path() /
                                  ("lumbra-run-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
};
