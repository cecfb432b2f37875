#include "Tovi/util/SimpleAnimation.h"

#include <stdexcept>
#include <string>

#include "platform/core/Time.h"
#include "platform/render/ImagesAhead.h"

namespace Tovi {
namespace {

// Real time is kept in float, as the game reads it; a step due within this much counts as due.
constexpr float tolerance = 1e-4f;

}  // namespace

void SimpleAnimation::Play() {
    isPlaying = true;
    platform::ImagesAhead::Want(Frames);
}

void SimpleAnimation::Pause() {
    isPlaying = false;
}

void SimpleAnimation::Stop() {
    isPlaying = false;
    ResetFrame();
}

void SimpleAnimation::Restart() {
    ResetFrame();
    if (onRestartCallback) onRestartCallback();
    Play();
}

void SimpleAnimation::OnComplete(Callback callback) {
    onCompleteCallback = std::move(callback);
}

void SimpleAnimation::OnRestart(Callback callback) {
    onRestartCallback = std::move(callback);
}

void SimpleAnimation::OnEnable() {
    // The frames to come are readied while the first ones show.
    if (playOnEnable) platform::ImagesAhead::Want(Frames);
    isPlaying = playOnEnable;
    lastFrame = platform::Time::realtimeSinceStartup();
    ResetFrame();
}

void SimpleAnimation::Update() {
    OnPlayMode();
}

const std::shared_ptr<const platform::Sprite>& SimpleAnimation::frame() const {
    const auto index = static_cast<size_t>(currentFrame);
    if (currentFrame < 0 || index >= Frames.size())
        throw std::out_of_range(gameObject().path() + ": frame " + std::to_string(currentFrame) + " of " +
                                std::to_string(Frames.size()));
    return Frames[index];
}

void SimpleAnimation::ResetFrame() {
    // An empty list in reverse gives -1, which frame() rejects.
    currentFrame = Reverse ? static_cast<std::int32_t>(Frames.size()) - 1 : 0;
}

// A rate of 0 waits forever; a negative one steps every frame.
void SimpleAnimation::OnPlayMode() {
    if (!isPlaying) return;
    const float now = platform::Time::realtimeSinceStartup();
    // At a frameRate of 10 and a lastFrame of 2.0, a time of 2.05 gives 1.95 and waits; 2.1 gives
    // about 2.0 and steps.
    if (now - 1.0f / static_cast<float>(frameRate) + tolerance < lastFrame) return;
    lastFrame = now;
    step();
}

void SimpleAnimation::step() {
    const auto n = static_cast<std::int32_t>(Frames.size());
    if (Reverse) {
        if (--currentFrame < 0) currentFrame = n - 1;
    } else if (++currentFrame >= n) {
        currentFrame = 0;
    }
    // Both ends count in either direction: a loop of 5 frames calls back on reaching 4 and again
    // on wrapping to 0.
    if (currentFrame == 0 || currentFrame == n - 1) {
        if (onCompleteCallback) onCompleteCallback();
        if (!Loop) isPlaying = false;
    }
    // Comes after the callback, so a frame changed there is the one shown.
    OnFrameChange();
}

}  // namespace Tovi
