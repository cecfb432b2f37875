#pragma once
// Deactivates or destroys its own object a set time of real time after each enable.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/reflect/Fields.h"

namespace Tovi {

class Scheduler : public platform::Behaviour {
public:
    enum class Event : std::int32_t { Deactive = 0, Destroy = 1 };
    struct Data {
        float time = 0;
        Scheduler::Event Event = Scheduler::Event::Deactive;

        static auto fieldList() {
            using namespace platform::reflect;
            return fields(field("time", &Data::time), field("Event", &Data::Event));
        }
    };

    Data scheduler;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("scheduler", &Scheduler::scheduler));
    }

    void OnEnable() override;

private:
    void HandleSchedulerEvent();
};

}  // namespace Tovi
