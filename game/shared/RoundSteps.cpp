/*
 * Grades a check point by raycasts and drives the round's animators, showing a grade or miss at
 * once and leaving its reset to a coroutine on the owner, so the caller does not wait.
 */
#include "game/shared/RoundSteps.h"

#include "platform/core/Engine.h"

namespace RoundSteps {

int Cast(const RayFan& fan, platform::Vec3 point, platform::RaycastHit2D& hit) {
    const float x = point.x;
    const float y = point.y;
    const float low = y - fan.offset;
    // With y 1 and offset 0.25 the rays run at 1, 0.75 and 1.25.
    const float heights[] = {y, low, low + 2 * fan.offset};
    const int grades[] = {1, 2, 2};
    for (int i = 0; i < 3; ++i) {
        hit = platform::Physics2D::Raycast({x - fan.start, heights[i]}, {1, 0}, fan.length);
        // The centre ray goes first, so meeting a collider there grades 1 even if an outer ray
        // would hit too.
        if (hit) return grades[i];
    }
    return 0;
}

// The callback is taken by value, so the coroutine keeps its own copy through the wait.
platform::Routine After(float seconds, std::function<void()> callback) {
    co_await platform::WaitForSeconds{seconds};
    callback();
}

platform::Routine EndPass(platform::Ref<platform::Animator> arrow) {
    co_await platform::WaitForSeconds{passDisplay};
    arrow->SetBool("Pass", false);
}

void ShowGrade(platform::Behaviour& owner, platform::Ref<platform::Animator> indicator, int grade) {
    indicator->SetInteger("Check", grade);
    owner.StartCoroutine(After(resultDisplay, [indicator] { indicator->SetInteger("Check", 0); }));
}

void ShowMiss(platform::Behaviour& owner, platform::Ref<platform::Animator> indicator,
              platform::Ref<platform::Animator> arrow) {
    // 3 lies outside the 0 to 2 that Cast returns.
    indicator->SetInteger("Check", 3);
    owner.StartCoroutine(After(resultDisplay, [indicator] { indicator->SetInteger("Check", 0); }));
    arrow->SetBool("Miss", true);
    owner.StartCoroutine(After(resultDisplay, [arrow] { arrow->SetBool("Miss", false); }));
}

void SetBackground(platform::Animator& window, platform::Animator& boy, platform::Animator& girl,
                   bool playing) {
    window.SetBool("Stop", !playing);
    boy.SetBool("Stop", !playing);
    girl.SetBool("Stop", !playing);
}

void ClearChildren(platform::GameObject& parent) {
    for (platform::Transform* child : parent.transform().children()) platform::Destroy(&child->gameObject());
}

}  // namespace RoundSteps
