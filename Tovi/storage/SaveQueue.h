#pragma once
// The record store's worker: saves made when the player changes a record are written on one
// thread of their own, in the order they were asked for, while the game goes on. The quit and
// pause saves wait for them first, so that no older write lands after a newer one.
#include <functional>

namespace Tovi::SaveQueue {

// Queues `job` for the worker. In a browser page, which has no threads to give, it runs at once.
void Post(std::function<void()> job);
// Returns when every job queued before has run; at once on the worker itself.
void Flush();

}  // namespace Tovi::SaveQueue
