/*
 * Emits, ages and draws particles that fly out from the object in random directions. Play arms the
 * burst and the rate, and each Update passes the frame's time to Simulate, which moves and expires
 * the living before it emits, so new particles start at age 0. Stop ends emission only; particles
 * already out live on to their lifetime.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Renderer.h"

namespace platform {

void ParticleSystem::OnEnable() {
    if (!main_.playOnAwake) return;
    particles_.clear();
    Play();
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

void ParticleSystem::Play() {
    emitting_ = true;
    burstDue_ = true;
    time_ = 0;
    emittedByRate_ = 0;
}

void ParticleSystem::Stop() {
    emitting_ = false;
}

void ParticleSystem::Simulate(float seconds) {
    for (Particle& p : particles_) {
        p.age += seconds;
        p.position = p.position + p.velocity * seconds;
    }
    std::erase_if(particles_, [&](const Particle& p) { return p.age >= main_.startLifetime; });
    if (!emitting_) return;

    if (burstDue_) {
        emit(emission_.burstCount);
        burstDue_ = false;
    }
    const double cycle = std::max(main_.duration, 0.0f);
    time_ += seconds;
    // Counted from the cycle's start rather than summed step by step, so rounding never loses one.
    // No step emits more than the system holds, however large (or not a number) the rate is.
    const double ratePassed = emission_.rateOverTime * std::min(time_, cycle);
    // At a rate of 10, time 0.25 owes 2 and time 0.5 owes 5 in total, so 3 more. The 1e-6 keeps a
    // product such as 2.9999999 from counting as 2.
    const double owed = std::floor(ratePassed + 1e-6) - emittedByRate_;
    // Not-a-number fails the comparison and gives 0; the cap comes before the cast so that the
    // value fits an int.
    const int due = owed > 0 ? static_cast<int>(std::min(owed, double{maxParticles})) : 0;
    emit(due);
    // Counts what was due even if emit had no room for it, so dropped particles are not made up
    // later.
    emittedByRate_ += due;
    if (time_ < cycle) return;
    emittedByRate_ = 0;
    if (!main_.loop) {
        time_ = cycle;
        emitting_ = false;
        return;
    }
    // The next cycle starts with its own burst on the following step.
    time_ = cycle > 0 ? std::fmod(time_, cycle) : 0;
    burstDue_ = true;
}

void ParticleSystem::emit(int count) {
    const Vec2 origin = transform().position().xy();
    // A full system leaves 0 here, and the loop does not run.
    count = std::min(count, maxParticles - static_cast<int>(particles_.size()));
    for (int i = 0; i < count; ++i) {
        const float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
        particles_.push_back({origin, Vec2{std::cos(angle), std::sin(angle)} * main_.startSpeed, 0});
    }
}

void ParticleSystem::Draw(Renderer& renderer, const Affine2D& worldToPixels) {
    if (!sprite_ || particles_.empty()) return;
    // Fits the sprite's width to startSize and lets the height follow; the lower bound avoids
    // dividing by zero.
    const float scale = main_.startSize / std::max(sprite_->size().x, 1e-6f);
    const ImageStyle style{.tint = main_.startColor};
    for (const Particle& p : particles_)
        renderer.DrawSprite(*sprite_, worldToPixels * Affine2D::TRS(p.position, 0, {scale, scale}), style);
}

}  // namespace platform
