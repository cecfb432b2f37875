#pragma once
// The work of loading a scene before it replaces the active one, as an ordered list of steps
// (read the file, decode each image and clip that it names, build its objects) that the scene
// manager runs a few at a time at the end of each frame, so that the old scene goes on and a
// loading bar moves. A step may add further steps behind the others. What the steps decoded is
// held here until the scene is shown, so that nothing is decoded twice on the way.
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// How much of one frame a preparation may take: a fixed number of steps, which repeats frame
// for frame whatever the machine (headless runs and tests), or, when `seconds` is above 0,
// steps until that much real time has gone, at least one a frame (runs with a window).
struct PreparationBudget {
    int steps = 2;
    double seconds = 0;

    static PreparationBudget Unlimited() { return {1 << 30, 0}; }
};

class ScenePreparation {
public:
    using Step = std::function<void()>;

    // `what` names the step ("build", "sprites/boy_0.png"), as the trace shows it.
    void Add(std::string what, Step step);
    void Hold(std::shared_ptr<const void> asset);
    // Holds the steps left back until `ready` says so: a browser page fetching the scene's files.
    void WaitUntil(std::function<bool()> ready) { waitUntil_ = std::move(ready); }

    // Runs the next steps within the budget; true once none is left. A step that throws
    // stops the preparation, and the exception goes on to the caller.
    bool Run(const PreparationBudget& budget);
    bool finished() const { return steps_.empty(); }
    // Steps run over steps known, from 0 to 1; it never goes back when steps are added.
    float fraction() const { return fraction_; }
    std::size_t done() const { return done_; }
    std::size_t total() const { return done_ + steps_.size(); }
    // What the step run last names; empty before the first.
    const std::string& last() const { return last_; }

private:
    struct Entry {
        std::string what;
        Step run;
    };
    std::deque<Entry> steps_;
    std::vector<std::shared_ptr<const void>> held_;
    std::size_t done_ = 0;
    float fraction_ = 0;
    std::string last_;
    std::function<bool()> waitUntil_;
};

}  // namespace platform
