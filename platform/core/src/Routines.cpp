/*
 * Runs coroutines from a table of reusable slots. Start takes a slot and runs the routine at once
 * up to its first wait, the two Resume passes continue those whose wait is over, and finish frees
 * the slot. A handle pairs a slot with a generation that changes when the slot is freed, so an old
 * handle no longer matches. Ended routines stay listed in running_ until compact, which lets them
 * end while a pass is under way.
 */
#include "platform/core/Routines.h"

#include <algorithm>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace platform {
namespace {
constexpr double timeTolerance = Clock::tolerance;
}  // namespace

Routines::~Routines() {
    // Frames are destroyed directly and not through finish, so no waiting routine is resumed
    // during teardown.
    for (Slot& slot : slots_)
        if (slot.handle) slot.handle.destroy();
}

RoutineHandle Routines::Start(Behaviour& owner, Routine routine) {
    Routine::Handle handle = routine.release();
    if (!handle) return {};
    // The frame was already released from its Routine, so a refusal has to destroy it here.
    if (!owner.gameObject().activeInHierarchy() || owner.destroying()) {
        Log::Error("cannot start a routine on '" + owner.gameObject().path() + "': the object is inactive");
        handle.destroy();
        return {};
    }
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back(Slot{});
    }
    Slot& slot = slots_[index];
    slot.handle = handle;
    slot.owner = &owner;
    // Generation 0 is not handed out: a slot that shows 0 starts at 1, and a reused slot keeps the
    // number finish gave it.
    slot.generation = slot.generation == 0 ? 1 : slot.generation;
    slot.stopRequested = false;
    const RoutineHandle result{index, slot.generation};
    // Both are set before the first resume, because the routine's first co_await may already use
    // them.
    handle.promise().owner = &owner;
    handle.promise().self = result;
    running_.push_back({index, slot.generation});
    owned_[&owner].push_back(index);
    // The routine may end in this call, so the returned handle may no longer be running. It may
    // also start others and grow slots_, after which the slot reference must not be used.
    resume(index);
    return result;
}

// Once slot 3 has been freed and reused, handle {3, 1} fails against generation 2. A routine with
// a stop pending counts as not running.
bool Routines::Running(RoutineHandle handle) const {
    return handle && handle.slot < slots_.size() && slots_[handle.slot].generation == handle.generation &&
           slots_[handle.slot].handle && !slots_[handle.slot].stopRequested;
}

void Routines::Stop(RoutineHandle handle) {
    if (!Running(handle)) return;
    Slot& slot = slots_[handle.slot];
    // A routine that is on the call stack cannot have its frame destroyed under it. It is marked,
    // and resume finishes it when it next suspends.
    if (slot.depth > 0)
        slot.stopRequested = true;
    else
        finish(handle.slot);
}

void Routines::StopAll(Behaviour& owner) {
    const auto found = owned_.find(&owner);
    if (found == owned_.end()) return;
    // A copy, since finish removes entries from the owner's list and erases the list when it is
    // empty.
    const std::vector<std::uint32_t> owned = found->second;
    for (std::uint32_t index : owned) Stop({index, slots_[index].generation});
}

void Routines::resume(std::uint32_t index) {
    ++slots_[index].depth;
    const Routine::Handle handle = slots_[index].handle;
    handle.promise().wait = WaitKind::None;
    handle.resume();
    Slot& slot = slots_[index];  // the vector may have grown while the routine ran
    --slot.depth;
    if (slot.depth == 0 && (handle.done() || slot.stopRequested)) finish(index);
}

void Routines::finish(std::uint32_t index) {
    Slot& slot = slots_[index];
    // Taken out before the slot is cleared. It is resumed last, when this slot is already free,
    // because it may start a routine that takes the slot.
    const RoutineHandle awaiter = slot.awaiter;
    slot.awaiter = {};
    slot.handle.destroy();
    slot.handle = {};
    if (const auto found = owned_.find(slot.owner); found != owned_.end()) {
        std::vector<std::uint32_t>& owned = found->second;
        owned.erase(std::remove(owned.begin(), owned.end(), index), owned.end());
        if (owned.empty()) owned_.erase(found);
    }
    slot.owner = nullptr;
    slot.stopRequested = false;
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;
    free_.push_back(index);
    needsCompact_ = true;
    // A routine waiting on this one goes on at once, in the same frame.
    if (Running(awaiter)) {
        Slot& waiting = slots_[awaiter.slot];
        // A waiting routine that is still on the stack is not resumed again from here.
        if (waiting.depth == 0 && waiting.handle.promise().wait == WaitKind::Routine) resume(awaiter.slot);
    }
}

void Routines::Await(RoutineHandle awaited, RoutineHandle awaiter) {
    // A slot remembers one waiting routine, the latest. An earlier one is not woken directly but
    // goes on in ResumeDue, since ready also tests the awaited handle.
    if (Running(awaited)) slots_[awaited.slot].awaiter = awaiter;
}

bool Routines::ready(const Slot& slot, long frame, double now, double realNow) const {
    const Routine::promise_type& p = slot.handle.promise();
    if (frame < p.readyFrame) return false;
    switch (p.wait) {
        case WaitKind::Frame:
            return true;
        case WaitKind::Seconds:
            // The tolerance keeps rounding in the summed frame times from costing a frame when now
            // falls a hair short of until.
            return now + timeTolerance >= p.until;
        case WaitKind::Realtime:
            return realNow + timeTolerance >= p.until;
        case WaitKind::Custom:
            return !p.custom->keepWaiting();
        case WaitKind::Routine:
            return !Running(p.awaited);
        // End-of-frame waits belong to ResumeEndOfFrame, so the ordinary pass leaves them alone.
        case WaitKind::EndOfFrame:
        case WaitKind::None:
            return false;
    }
    return false;
}

void Routines::ResumeDue(long frame, double now, double realNow) {
    // Indexes, not iterators: resumed routines may start new ones.
    const size_t count = running_.size();
    // The count was taken beforehand, so routines started during the pass, which have already run
    // to their first wait, are left for the next one.
    for (size_t i = 0; i < count; ++i) {
        const auto [index, generation] = running_[i];
        const Slot& slot = slots_[index];
        // The generation test skips an entry whose slot has since gone to another routine, which
        // has its own entry.
        if (slot.generation != generation || !slot.handle || slot.depth > 0 || slot.stopRequested) continue;
        if (ready(slot, frame, now, realNow)) resume(index);
    }
    compact();
}

void Routines::ResumeEndOfFrame(long frame) {
    // Cleared before the pass and raised again by new requests or by waits left over, so a frame
    // without such waits skips the walk.
    if (!std::exchange(endOfFrameAsked, false)) {
        compact();
        return;
    }
    const size_t count = running_.size();
    for (size_t i = 0; i < count; ++i) {
        const auto [index, generation] = running_[i];
        const Slot& slot = slots_[index];
        if (slot.generation != generation || !slot.handle) continue;
        const Routine::promise_type& p = slot.handle.promise();
        if (p.wait != WaitKind::EndOfFrame) continue;
        if (slot.depth > 0 || slot.stopRequested || frame < p.readyFrame)
            endOfFrameAsked = true;  // still waiting, for a later frame's end
        else
            resume(index);
    }
    compact();
}

void Routines::compact() {
    if (!needsCompact_) return;
    needsCompact_ = false;
    std::erase_if(running_, [this](const Entry& e) {
        return slots_[e.slot].generation != e.generation || !slots_[e.slot].handle;
    });
}

}  // namespace platform
