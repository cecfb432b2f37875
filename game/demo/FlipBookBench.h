#pragma once
// The demo's flip-book panel: the same numbered frames on a sprite, an interface image and a
// mesh, replayed together forwards or in reverse, once or in a loop, with a label that counts
// the ends and restarts their callbacks report.
#include <string>
#include <vector>

#include "Tovi/util/SimpleAnimation.h"
#include "platform/core/Component.h"
#include "platform/reflect/Fields.h"
#include "platform/ui/Text.h"

class FlipBookBench : public platform::Behaviour {
public:
    std::vector<platform::Ref<Tovi::SimpleAnimation>> books;
    platform::Ref<platform::Text> statusText;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("books", &FlipBookBench::books), field("statusText", &FlipBookBench::statusText),
                      method("Forward", &FlipBookBench::Forward), method("Reverse", &FlipBookBench::Reverse),
                      method("ToggleLoop", &FlipBookBench::ToggleLoop));
    }

    void Forward();
    void Reverse();
    void ToggleLoop();

    void Start() override;
    void Update() override;

private:
    void replay(bool reverse, bool loop);

    int ends_ = 0;
    int restarts_ = 0;
};
