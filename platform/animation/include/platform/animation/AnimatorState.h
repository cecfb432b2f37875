#pragma once
// One authored look of an Animator: shown while all its conditions hold (and no earlier state's
// do). It shows a single sprite, or a looping flip-book of `frames` at `frameRate` frames per
// second, with a colour and a scale. A state without a sprite shows none.
//
//     {"name": "Pass", "when": {"Pass": true}, "sprite": "sprites/lane_left_glow.png",
//      "color": [1, 1, 1, 1], "scale": [1.2, 1.2, 1]}
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimatorValue.h"
#include "platform/core/Math.h"
#include "platform/reflect/Fields.h"
#include "platform/render/Sprite.h"

namespace platform {

struct AnimatorState {
    std::string name;
    std::vector<AnimatorValue> when;  // each parameter named must have the value given
    std::shared_ptr<const Sprite> sprite;
    std::vector<std::shared_ptr<const Sprite>> frames;
    float frameRate = 0;
    Color color{};
    Vec3 scale{1, 1, 1};  // times the object's own local scale

    bool Holds(const std::vector<AnimatorValue>& parameters) const;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("name", &AnimatorState::name), field("when", &AnimatorState::when),
                      field("sprite", &AnimatorState::sprite), field("frames", &AnimatorState::frames),
                      field("frameRate", &AnimatorState::frameRate), field("color", &AnimatorState::color),
                      field("scale", &AnimatorState::scale));
    }
};

}  // namespace platform
