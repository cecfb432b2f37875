#pragma once
// A flip-book: steps through `Frames` at `frameRate` steps a second of real time (so it runs on
// while the game's time scale is 0), forwards or in reverse, once or in a loop, and calls back
// at every end. At most one step per displayed frame; a late frame is not caught up. The
// subclasses put the frame reached on their target; rewinding shows nothing until the next step.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/reflect/Fields.h"
#include "platform/render/Sprite.h"

namespace Tovi {

class SimpleAnimation : public platform::Behaviour {
public:
    using Callback = std::function<void()>;

    std::int32_t frameRate = 0;
    bool playOnEnable = true;
    bool Loop = false;
    bool Reverse = false;
    Callback onCompleteCallback;
    Callback onRestartCallback;
    bool isPlaying = false;
    std::int32_t currentFrame = 0;
    float lastFrame = 0;
    std::vector<std::shared_ptr<const platform::Sprite>> Frames;

    static auto fieldList() {
        using namespace platform::reflect;
        using A = SimpleAnimation;
        return fields(field("frameRate", &A::frameRate), field("playOnEnable", &A::playOnEnable),
                      field("Loop", &A::Loop), field("Reverse", &A::Reverse),
                      field("isPlaying", &A::isPlaying), field("currentFrame", &A::currentFrame),
                      field("lastFrame", &A::lastFrame), field("Frames", &A::Frames),
                      method("Play", &A::Play), method("Pause", &A::Pause), method("Stop", &A::Stop),
                      method("Restart", &A::Restart));
    }

    // Frames move on from where they are.
    void Play();
    void Pause();
    // Pauses and rewinds.
    void Stop();
    // Rewinds, tells onRestartCallback and plays.
    void Restart();
    // Replaces the callback run at every end; an empty one clears it.
    void OnComplete(Callback callback);
    void OnRestart(Callback callback);

    void OnEnable() override;
    void Update() override;

protected:
    SimpleAnimation() = default;
    // Shows Frames[currentFrame] on the target; called after every step.
    virtual void OnFrameChange() = 0;
    // Frames[currentFrame]; throws std::out_of_range past the end of the list.
    const std::shared_ptr<const platform::Sprite>& frame() const;

private:
    void ResetFrame();
    void OnPlayMode();
    void step();
};

}  // namespace Tovi
