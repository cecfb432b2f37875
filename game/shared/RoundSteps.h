#pragma once
// Steps the single- and two-player rounds take the same way: how long their displays stay, the
// judges' fan of three rays, the delayed resets of the lanes' animations, the background's
// animators and clearing the field.
#include <functional>

#include "game/shared/TypeNote.h"
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/core/Screen.h"
#include "platform/physics2d/Physics2D.h"

namespace RoundSteps {

inline constexpr float bannerInterval = 40;   // seconds between two banner requests
inline constexpr float passDisplay = 1.0f;    // seconds a passed lane's arrow stays lit
inline constexpr float resultDisplay = 0.5f;  // seconds a grade or a miss stays shown

// A judge's three rays in +x, each `length` long from `start` left of the check point: at its
// height, `offset` below it and `offset` above it.
struct RayFan {
    float start;
    float length;
    float offset;
};

// A round controller's start: it becomes the live one, waits in steps of a second for its
// screen controller and then a frame at a time while the screen stands upright (each wait
// logged "While"), opens the home screen, places its check points and asks for a banner every
// bannerInterval seconds.
template <class Controller, class Screens>
platform::Routine Start(Controller& round) {
    Controller::Instance = &round;
    while (!Screens::Instance) {
        co_await platform::WaitForSeconds{1};
        platform::Log::Info("While");
    }
    round.OnGameStart();
    while (platform::Screen::height() > platform::Screen::width()) {
        co_await platform::WaitForEndOfFrame{};
        platform::Log::Info("While");
    }
    round.setPositionCheckPoint();
    round.InvokeRepeating("ShowBanner", 0, bannerInterval);
}

// Casts the fan's rays in order, in single precision: 1 when the first meets a collider, 2 for
// either of the others, 0 when none does. `hit` keeps the last cast.
int Cast(const RayFan& fan, platform::Vec3 point, platform::RaycastHit2D& hit);

// Runs `callback` after `seconds` of scaled time.
platform::Routine After(float seconds, std::function<void()> callback);
// Puts out a lane arrow's "Pass" light after passDisplay.
platform::Routine EndPass(platform::Ref<platform::Animator> arrow);
// A tap's grade on the lane's indicator ("Check"), back to 0 resultDisplay later.
void ShowGrade(platform::Behaviour& owner, platform::Ref<platform::Animator> indicator, int grade);
// A miss: "Check" 3 on the indicator and "Miss" on the arrow, both undone resultDisplay later.
void ShowMiss(platform::Behaviour& owner, platform::Ref<platform::Animator> indicator,
              platform::Ref<platform::Animator> arrow);
// The window and the two characters move while the round plays ("Stop" false).
void SetBackground(platform::Animator& window, platform::Animator& boy, platform::Animator& girl,
                   bool playing);
// A passed lane's buzz (200 ms) and its sound, in the rounds of one player's lanes.
void FeelLanePass(TypeNote lane);
// The week-passed effect at a check point: from the pool when the scene has one (the effect then
// puts itself back to sleep), else a copy of `effect` under the check point.
void ShowWeekEffect(platform::Transform& check, const platform::Ref<platform::GameObject>& effect);
// Removes every note on the field: gone for the round at once, released at the end of the frame.
void ClearChildren(platform::GameObject& parent);

}  // namespace RoundSteps
