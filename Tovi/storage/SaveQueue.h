#pragma once
// The record store's saves of changes the player made: each written on a thread of its own while
// the game goes on. A write never lands over a later one of the same file, and the quit and
// pause saves wait for them all first, so the last values set are the ones on disk.
#include <functional>
#include <string>

namespace Tovi::SaveQueue {

// Runs `write` on a thread of its own, unless a write posted later for the same `file` has
// already run. In a browser page, which has no threads to give, it runs at once. While work keeps
// step with the frames (a headless run), it waits for the next Deliver or Flush, which run what
// waits on one worker, the last of each file alone.
void Post(const std::string& file, std::function<void()> write);
// Returns when every write posted before has run or been passed over, then delivers what they
// reported.
void Flush();
// Keeps what a write has to say (its log line, its trace row) for the game's own thread: the
// writes' threads never reach the log, the trace or the engine themselves.
void Report(std::function<void()> report);
// Runs the reports kept so far on the calling thread: each frame (the store's hub) and at Flush.
void Deliver();

}  // namespace Tovi::SaveQueue
