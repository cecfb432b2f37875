/*
 * Loads the scene by name, switches sound and music on and takes one step, so a test body starts
 * with the first frame already run. Tests then move time on with runTo and reach objects by their
 * path in the hierarchy.
 */
#pragma once
// The shipped demo scene (content/scenes/Demo.json) in an engine of the test's own, stepped at
// 60 frames a second, with every trace line kept.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "../SceneFixture.h"
#include "platform/core/GameObject.h"
#include "platform/resources/Resources.h"

class DemoScene : public SceneFixture {
protected:
    DemoScene() : SceneFixture("demo") {}

    static constexpr double frame = 1.0 / 60;

    void SetUp() override {
        Load(LUMBRA_CONTENT_DIR, "Demo", true);
        // Both switches start on whatever state they had before, ahead of the first step.
        Tovi::Audio::Data::instance().enableSound = true;
        Tovi::Audio::Data::instance().enableMusic = true;
        engine.Step(frame);
    }
    void TearDown() override {
        SceneFixture::TearDown();
        std::filesystem::remove_all(dataDirectory());
    }

    // Takes an absolute engine time, not a duration. The small tolerance keeps rounding in the
    // summed frame times from adding an extra step.
    void runTo(double seconds) {
        while (engine.clock().realtime < seconds - 1e-9) engine.Step(frame);
    }
    platform::GameObject& object(const std::string& path) {
        platform::GameObject* found = engine.Find(path);
        if (!found) throw std::runtime_error("the demo has no object " + path);
        return *found;
    }
    // Throws instead of returning null, so a wrong path ends the test with a message naming it.
    template <class T>
    T& component(const std::string& path) {
        T* found = object(path).GetComponent<T>();
        if (!found) throw std::runtime_error(path + " lacks the component the test needs");
        return *found;
    }
};
