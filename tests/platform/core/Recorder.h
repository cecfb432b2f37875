/*
 * Appends one string per lifecycle call, the tag, a dot and the call's name, to a journal that all
 * recorders in the program share, so a test can read the order of calls across objects.
 */
#pragma once
// A component that writes each lifecycle call it gets into a shared journal, for order tests.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/reflect/Fields.h"

namespace coretest {

// Being inline, it gives one vector to all source files that include it. Entries pile up until a
// test clears them.
inline std::vector<std::string>& journal() {
    static std::vector<std::string> entries;
    return entries;
}

class Recorder : public platform::Behaviour {
public:
    std::string tag = "r";
    platform::Ref<platform::GameObject> other;
    platform::Ref<Recorder> peer;
    int count = 0;

    // Lists the members that can be reached by name, such as a field set from a scene or Bump
    // called through Invoke. onUpdate is not among them.
    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("tag", &Recorder::tag), field("other", &Recorder::other),
                      field("peer", &Recorder::peer), field("count", &Recorder::count),
                      method("Bump", &Recorder::Bump));
    }

    void Bump() { journal().push_back(tag + ".Bump"); }

    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void Start() override { note("Start"); }
    void Update() override {
        note("Update");
        // An empty std::function throws when called, hence the test.
        if (onUpdate) onUpdate(*this);
    }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }
    void OnApplicationQuit() override { note("OnApplicationQuit"); }

    std::function<void(Recorder&)> onUpdate;

private:
    void note(const char* what) { journal().push_back(tag + "." + what); }
};

void RegisterTestTypes();

}  // namespace coretest
