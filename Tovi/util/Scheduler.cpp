/*
 * Each enable queues one call after scheduler.time, which destroys or deactivates the object; a
 * deactivated object starts a new wait when it is enabled again.
 */
#include "Tovi/util/Scheduler.h"

#include "Tovi/util/Delegate.h"
#include "platform/core/Engine.h"

namespace Tovi {

void Scheduler::OnEnable() {
    Delegate::Schedule(this, scheduler.time, [this] { HandleSchedulerEvent(); });
}

void Scheduler::HandleSchedulerEvent() {
    switch (scheduler.Event) {
        case Event::Destroy:
            platform::Destroy(&gameObject());
            break;
        case Event::Deactive:
            gameObject().SetActive(false);
            break;
    }
}

}  // namespace Tovi
