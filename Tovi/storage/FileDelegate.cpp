/*
 * Passes the application's events on to the saves subscribed to them, and keeps one entry for each
 * record path.
 */
#include "Tovi/storage/FileDelegate.h"

#include <algorithm>

#include "Tovi/storage/SaveQueue.h"

namespace Tovi {

bool FileDelegate::Register(Data file) {
    // Paths are compared as exact text.
    if (std::ranges::any_of(openedFiles_, [&](const Data& opened) { return opened.path == file.path; }))
        return false;
    openedFiles_.push_back(std::move(file));
    return true;
}

void FileDelegate::Update() {
    SaveQueue::Deliver();
}

void FileDelegate::OnApplicationPause(bool paused) {
    onPause_.Invoke(paused);
}

void FileDelegate::OnApplicationQuit() {
    onQuit_.Invoke();
}

}  // namespace Tovi
