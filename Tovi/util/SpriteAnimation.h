#pragma once
// A flip-book on the sprite renderer of its object.
#include "Tovi/util/SimpleAnimation.h"
#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"

namespace Tovi {

class SpriteAnimation : public SimpleAnimation {
public:
    static auto fieldList() { return SimpleAnimation::fieldList(); }

    platform::SpriteRenderer& spriteRenderer();

protected:
    void OnFrameChange() override;

private:
    platform::Ref<platform::SpriteRenderer> _spriteRenderer;
};

}  // namespace Tovi
