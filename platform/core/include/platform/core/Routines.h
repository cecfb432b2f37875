#pragma once
// The engine's scheduler of resumable routines. Slots are reused and the running list keeps
// its capacity, so resuming a step allocates nothing.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Routine.h"

namespace platform {

class Routines {
public:
    RoutineHandle Start(Behaviour& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(Behaviour& owner);
    bool Running(RoutineHandle handle) const;
    // `awaiter` resumes as soon as `awaited` ends.
    void Await(RoutineHandle awaited, RoutineHandle awaiter);

    // Frame step 4: frame, time and custom waits that are due.
    void ResumeDue(long frame, double time, double realtime);
    // Frame step 7: waits for the end of the frame.
    void ResumeEndOfFrame(long frame);
    size_t count() const { return running_.size(); }

    // The frame that a wait set now may resume in; set by the engine as it enters each step.
    long currentFrame = 0;
    bool inEndOfFrame = false;
    // Set as a routine waits for the end of a frame: most frames no routine does, and their end
    // looks at none.
    bool endOfFrameAsked = false;
    double time = 0;
    double realtime = 0;

    ~Routines();

private:
    struct Slot {
        Routine::Handle handle;
        Behaviour* owner = nullptr;
        std::uint32_t generation = 0;
        int depth = 0;  // > 0 while the routine's code is on the stack
        bool stopRequested = false;
        RoutineHandle awaiter;
    };
    bool ready(const Slot& slot, long frame, double time, double realtime) const;
    void resume(std::uint32_t index);
    void finish(std::uint32_t index);
    void compact();

    std::vector<Slot> slots_{Slot{}};  // slot 0 is never used: a zero handle is empty
    std::vector<std::uint32_t> free_;
    struct Entry {
        std::uint32_t slot;
        std::uint32_t generation;
    };
    std::vector<Entry> running_;
    // The slots of each behaviour's routines, in the order they started: kept here, for the
    // few behaviours that run routines, rather than in every behaviour.
    std::unordered_map<const Behaviour*, std::vector<std::uint32_t>> owned_;
    bool needsCompact_ = false;
};

}  // namespace platform
