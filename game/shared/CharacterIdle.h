#pragma once
// A singer's idle flip-book (breathing, blinking): it plays all the time but shows its frames
// only while the singer's Animator holds still ("Stop" on), so the dance that the Animator
// plays during a week is never interrupted.
#include "Tovi/util/SpriteAnimation.h"
#include "platform/animation/Animator.h"
#include "platform/core/Object.h"

class CharacterIdle : public Tovi::SpriteAnimation {
public:
    static auto fieldList() { return Tovi::SpriteAnimation::fieldList(); }

protected:
    void OnFrameChange() override;

private:
    platform::Ref<platform::Animator> _animator;
};
