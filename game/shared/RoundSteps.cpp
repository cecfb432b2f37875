/*
 * Judging, timed display resets and scene effects that round controllers call as free functions.
 * Nothing is stored here: callers pass in the animators and objects, and a delayed reset lives in
 * a coroutine started on the owner passed in.
 */
#include "game/shared/RoundSteps.h"

#include "Tovi/Audio/Audio.h"
#include "Tovi/util/Pool.h"
#include "Tovi/util/PoolManager.h"
#include "Tovi/util/Vibration.h"
#include "game/shared/Lanes.h"
#include "platform/core/Engine.h"
#include "platform/core/Instantiate.h"

namespace RoundSteps {

int Cast(const RayFan& fan, platform::Vec3 point, platform::RaycastHit2D& hit) {
    const float x = point.x;
    const float y = point.y;
    const float low = y - fan.offset;
    // The centre ray comes first so that a centred note earns grade 1 even if an outer ray would
    // meet it too. With y = 2 and offset = 0.5 the rays run at 2, 1.5 and 2.5.
    const float heights[] = {y, low, low + 2 * fan.offset};
    const int grades[] = {1, 2, 2};
    for (int i = 0; i < 3; ++i) {
        hit = platform::Physics2D::Raycast({x - fan.start, heights[i]}, {1, 0}, fan.length);
        if (hit) return grades[i];
    }
    // After three misses `hit` holds the empty result of the upper ray.
    return 0;
}

// The callback is taken by value because the routine outlives the call that starts it; a reference
// could dangle across the wait.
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
    // The lambda copies the Ref, since the parameter is gone by the time it runs.
    owner.StartCoroutine(After(resultDisplay, [indicator] { indicator->SetInteger("Check", 0); }));
}

void ShowMiss(platform::Behaviour& owner, platform::Ref<platform::Animator> indicator,
              platform::Ref<platform::Animator> arrow) {
    // 3 marks a miss, apart from the 1 and 2 that Cast gives for hits.
    indicator->SetInteger("Check", 3);
    owner.StartCoroutine(After(resultDisplay, [indicator] { indicator->SetInteger("Check", 0); }));
    arrow->SetBool("Miss", true);
    owner.StartCoroutine(After(resultDisplay, [arrow] { arrow->SetBool("Miss", false); }));
}

void SetBackground(platform::Animator& window, platform::Animator& boy, platform::Animator& girl,
                   bool playing) {
    // The animators' flag is the inverse of `playing`.
    window.SetBool("Stop", !playing);
    boy.SetBool("Stop", !playing);
    girl.SetBool("Stop", !playing);
}

void ClearChildren(platform::GameObject& parent) {
    // The loop walks transforms, but it is each child's whole game object that is destroyed.
    for (platform::Transform* child : parent.transform().children()) platform::Destroy(&child->gameObject());
}


void FeelLanePass(TypeNote lane) {
    static constexpr Tovi::AudioList left = Tovi::AudioList::Left, up = Tovi::AudioList::Up,
                                     down = Tovi::AudioList::Down, right = Tovi::AudioList::Right;
    Vibration::Vibrate(200);
    Tovi::Audio::Play(ForLane(lane, left, up, down, right), 1.0f);
}

void ShowWeekEffect(platform::Transform& check, const platform::Ref<platform::GameObject>& effect) {
    // `effect` is dereferenced only without a pool, so a scene that has one can leave it unset.
    if (Tovi::PoolManager::instance())
        Tovi::Pool::GetPool(Tovi::PoolList::WeekPassedEffect, check.position(), 0);
    else
        platform::Instantiate(*effect, check.position(), 0, &check);
}

}  // namespace RoundSteps
