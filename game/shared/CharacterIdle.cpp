/*
 * Drops idle frame changes while Stop is off; without an Animator they pass through.
 */
#include "game/shared/CharacterIdle.h"

void CharacterIdle::OnFrameChange() {
    if (!_animator) _animator = GetComponent<platform::Animator>();
    if (_animator && !_animator->GetBool("Stop")) return;
    Tovi::SpriteAnimation::OnFrameChange();
}
