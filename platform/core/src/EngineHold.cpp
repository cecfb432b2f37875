// The game held still under a live interface: see Engine::Hold.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Trace.h"

namespace platform {

void Engine::Hold() {
    // Forgets a release already counting down, even when the hold is already on; -1 stands for
    // none.
    heldReleaseIn_ = -1;
    if (held_) return;
    held_ = true;
    Trace::Emit("hold", {{"value", true}});
    for (const auto& m : modules_) m->ApplicationPause(true);
}

void Engine::Release(double afterSeconds) {
    if (!held_) return;
    heldReleaseIn_ = std::max(0.0, afterSeconds);
    if (heldReleaseIn_ == 0) endHold();
}

void Engine::endHold() {
    held_ = false;
    heldReleaseIn_ = -1;
    Trace::Emit("hold", {{"value", false}});
    for (const auto& m : modules_) m->ApplicationPause(false);
}

void Engine::heldStep(double realDelta) {
    clock_.Idle(realDelta);
    // Release(0.5) with frames of 0.2 leaves 0.3, then 0.1, and ends the hold on the third. The
    // game moves again from the next Step, as this one returns.
    if (heldReleaseIn_ > 0 && (heldReleaseIn_ -= std::max(0.0, realDelta)) <= 1e-9) {
        endHold();
        return;
    }
    // Fixed steps, Update, routines and invokes stand still; Start and LateUpdate go on.
    runModules(&EngineModule::BeginFrame, kBeginFrameStep);
    runStarts();
    runUpdates(UpdateList::Late);
    runModules(&EngineModule::AfterLateUpdate, kAfterLateUpdateStep);
    runModules(&EngineModule::Render, kRenderStep);
    processDestroys(false);
    const Scene* before = scenes_.activeScene();
    scenes_.ProcessRequests();
    // A new active scene does not inherit the hold.
    if (held_ && scenes_.activeScene() != before) endHold();
    runModules(&EngineModule::EndFrame, kEndFrameStep);
}

}  // namespace platform
