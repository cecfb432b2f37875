#pragma once
// The shipped scenes with their build list (boot, home, both rounds) in an engine of the test's
// own, stepped at 20 frames a second, with clicks as a player's and every trace line kept.
#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "../SceneFixture.h"
#include "game/flow/Loader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Pointer.h"

class FlowFixture : public SceneFixture {
protected:
    FlowFixture() : SceneFixture("flow") {}

    static constexpr double frame = 0.05;

    void TearDown() override {
        SceneFixture::TearDown();
        std::filesystem::remove_all(dataDirectory());
    }

    // The consent is one record per process: each case says what it starts from (before the
    // boot scene's timed step reads it).
    void Open(const std::string& scene, bool accepted = true) {
        Load(LUMBRA_CONTENT_DIR, scene);
        Loader::Data::instance().isPolicyAccepted = accepted;
    }
    void run(double seconds) {
        const double end = engine.clock().realtime + seconds;
        while (engine.clock().realtime < end - 1e-9) engine.Step(frame);
    }
    // Steps until the scene is shown; false when it is not within `seconds`.
    bool runUntilScene(const std::string& name, double seconds = 10) {
        const double end = engine.clock().realtime + seconds;
        while (scene() != name && engine.clock().realtime < end) engine.Step(frame);
        return scene() == name;
    }
    bool runUntilShown(const std::string& path, double seconds) {
        const double end = engine.clock().realtime + seconds;
        while (!engine.FindByPathSuffix(path) && engine.clock().realtime < end) engine.Step(frame);
        return engine.FindByPathSuffix(path) != nullptr;
    }
    std::string scene() { return engine.scenes().activeScene()->name(); }

    platform::GameObject& object(const std::string& path) {
        platform::GameObject* found = engine.FindByPathSuffix(path);
        if (!found) throw std::runtime_error("nothing shown is at " + path + " in " + scene());
        return *found;
    }
    template <class T>
    T& component(const std::string& path) {
        T* found = object(path).GetComponent<T>();
        if (!found) throw std::runtime_error(path + " lacks the component the test needs");
        return *found;
    }
    void click(const std::string& path) { platform::Pointer::Click(object(path)); }

    long count(const std::string& ev, const std::string& key = "", const nlohmann::json& value = {}) const {
        return std::count_if(trace.begin(), trace.end(), [&](const auto& line) {
            return line["ev"] == ev && (key.empty() || (line.contains(key) && line[key] == value));
        });
    }
};
