/*
 * Runs what is hooked to an event in two passes: first the persistent calls, each resolved against
 * its target when the event fires, then the listeners. A GameObject target has its active state
 * set, while another target has its method looked up by name in the TypeRegistry. A missing
 * target, an unknown method or a std::exception from a method or listener is logged and the loop
 * goes on.
 */
#include "platform/core/Event.h"

#include <exception>
#include <string>
#include <typeinfo>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"

namespace platform {

void Event::Invoke() {
    for (const PersistentCall& call : persistentCalls_) {
        Object* target = call.target.get();
        if (!target) {
            Log::Error("event call '" + call.method + "': its target is missing");
            continue;
        }
        // The method name plays no part here: whatever call.method says, a GameObject target gets
        // SetActive with the stored argument.
        if (auto* object = dynamic_cast<GameObject*>(target)) {
            object->SetActive(call.argument);
            continue;
        }
        // typeid on the dereferenced pointer gives the object's most derived class, so that class
        // must be registered itself.
        const TypeInfo* type = TypeRegistry::instance().Find(typeid(*target));
        const MethodInfo* method = type ? type->method(call.method) : nullptr;
        if (!method) {
            Log::Error("event call '" + call.method + "': no such method on its target");
            continue;
        }
        // As for the engine's other callbacks, a failure is logged and the rest still run.
        try {
            method->call(*target);
        } catch (const std::exception& e) {
            const auto* component = dynamic_cast<const Component*>(target);
            Log::Error(call.method + (component ? " of " + component->gameObject().path() : std::string()) +
                       " failed: " + e.what());
        }
    }
    // A listener may add listeners; those run from the next invocation on.
    const auto listeners = listeners_;
    for (const auto& listener : listeners) {
        try {
            listener();
        } catch (const std::exception& e) {
            Log::Error(std::string("an event listener failed: ") + e.what());
        }
    }
}

}  // namespace platform
