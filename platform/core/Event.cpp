/*
 * Runs an event's persistent calls in order, each on its target object, and then its listeners; a
 * call that cannot be made is logged and the rest go on.
 */
#include "platform/core/Event.h"

#include <typeinfo>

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
        // For a game object the method name is not looked at: the call sets it active or inactive
        // by its argument.
        if (auto* object = dynamic_cast<GameObject*>(target)) {
            object->SetActive(call.argument);
            continue;
        }
        const TypeInfo* type = TypeRegistry::instance().Find(typeid(*target));
        const MethodInfo* method = type ? type->method(call.method) : nullptr;
        if (method)
            method->call(*target);
        else
            Log::Error("event call '" + call.method + "': no such method on its target");
    }
    // A listener may add listeners; those run from the next invocation on.
    const auto listeners = listeners_;
    for (const auto& listener : listeners) listener();
}

}  // namespace platform
