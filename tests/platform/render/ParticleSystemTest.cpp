/*
 * Checks emission, ageing, restarting and drawing of particle effects. Most tests set up an
 * effect, call Play and advance it by hand with Simulate, then look at the live particles, the
 * clock and the playing flag. The scene tests leave out Play and let the engine's own steps start
 * and advance the effect. An Engine exists before any object is created, and settings are assigned
 * before time advances.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "CaseName.h"
#include "SceneRenderTestSupport.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"

namespace platform {
namespace {

using namespace platform::testing;

// The object belongs to the running engine and the returned pointer isn't owned, so it may be used
// only while the caller's Engine lives.
ParticleSystem* makeEffect(Vec3 at = {}) {
    GameObject& object = GameObject::Create("Effect");
    object.transform().position(at);
    return object.AddComponent<ParticleSystem>();
}

TEST(ParticleSystemEmission, BurstLeavesTheOriginAtTheStartSpeed) {
    Engine engine;
    ParticleSystem* effect = makeEffect({1, 2, 0});
    // Assigns a whole settings value: fields not named here go back to their defaults, they don't
    // keep what they had.
    effect->main() = {.duration = 1, .loop = false, .startLifetime = 2, .startSpeed = 3};
    effect->emission() = {.rateOverTime = 0, .burstCount = 12};
    effect->Play();

    // The burst is emitted within this step and its particles don't move until the next one, which
    // is why they all still stand at the origin.
    effect->Simulate(0.1f);
    ASSERT_EQ(effect->particles().size(), 12u);
    for (const auto& p : effect->particles()) EXPECT_EQ(p.position, Vec2(1, 2));
    effect->Simulate(0.5f);
    // Only the second step moves them: 3 units per second for 0.5 seconds is 1.5 units, in
    // whatever direction each one took.
    for (const auto& p : effect->particles()) EXPECT_NEAR((p.position - Vec2(1, 2)).magnitude(), 1.5f, 1e-4);
    EXPECT_NEAR(effect->time(), 0.6f, 1e-5);
}

struct EmissionCase {
    const char* name;
    float duration;
    bool loop;
    float rate;
    int burst;
    float lifetime;
    float seconds;  // simulated in steps of 0.05
    int alive;
    bool playing;
    friend void PrintTo(const EmissionCase& c, std::ostream* os) { *os << c.name; }
};

// Expected counts follow from the settings. A rate of 10 over a cycle of 1 second gives 10
// particles even after 2 seconds, as the effect doesn't loop. A looping burst of 4 fires at 0, 1
// and 2 seconds, so 2.5 seconds give 12. A burst of 6 that lives 1 second is gone at 1.5, and the
// effect stops playing with it.
const EmissionCase emissionCases[] = {
    {"RateOverOneCycle", 1, false, 10, 0, 10, 2, 10, true},
    {"RateAndBurst", 1, false, 10, 5, 10, 2, 15, true},
    {"LoopRepeatsTheBurst", 1, true, 0, 4, 10, 2.5f, 12, true},
    {"ParticlesDieAtTheirLifetime", 0.5f, false, 0, 6, 1, 1.5f, 0, false},
    {"NonLoopKeepsPlayingWhileParticlesLive", 0.5f, false, 0, 6, 1, 0.8f, 6, true},
    // Rates past what an int holds fill the system instead of emitting nothing.
    {"RateBeyondAnInt", 1, false, 2147483648.0f, 0, 10, 0.5f, ParticleSystem::maxParticles, true},
    {"InfiniteRate", 1, true, std::numeric_limits<float>::infinity(), 0, 10, 3, ParticleSystem::maxParticles,
     true},
    {"RateNotANumber", 1, false, std::numeric_limits<float>::quiet_NaN(), 0, 10, 0.5f, 0, true},
};

class ParticleSystemCycles : public ::testing::TestWithParam<EmissionCase> {};

TEST_P(ParticleSystemCycles, EmitWhatTheSettingsSay) {
    const EmissionCase& c = GetParam();
    Engine engine;
    ParticleSystem* effect = makeEffect();
    effect->main() = {.duration = c.duration, .loop = c.loop, .startLifetime = c.lifetime};
    effect->emission() = {.rateOverTime = c.rate, .burstCount = c.burst};
    effect->Play();

    // Rounds because 0.05 has no exact float value: a quotient just under a whole number would
    // lose a step if it were truncated.
    for (int step = 0; step < static_cast<int>(std::lround(c.seconds / 0.05f)); ++step)
        effect->Simulate(0.05f);

    EXPECT_EQ(static_cast<int>(effect->particles().size()), c.alive);
    EXPECT_EQ(effect->isPlaying(), c.playing);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParticleSystemCycles, ::testing::ValuesIn(emissionCases), CaseName{});

TEST(ParticleSystemEmission, SameSeedSameParticles) {
    const auto run = [] {
        Engine engine;
        // Seeded inside the lambda so that both runs start from the same point in the random
        // sequence.
        Random::seed(7);
        ParticleSystem* effect = makeEffect();
        effect->emission() = {.rateOverTime = 0, .burstCount = 8};
        effect->Play();
        effect->Simulate(0.1f);
        effect->Simulate(0.1f);
        std::vector<Vec2> positions;
        for (const auto& p : effect->particles()) positions.push_back(p.position);
        return positions;
    };
    const auto first = run();
    EXPECT_EQ(first, run());
    // Guards the check above: if the particles all took one path, the two runs would match
    // whatever the seed.
    EXPECT_NE(first[0], first[1]);
}

TEST(ParticleSystemEmission, StopEndsEmissionButNotTheParticles) {
    Engine engine;
    ParticleSystem* effect = makeEffect();
    effect->main() = {.duration = 10, .startLifetime = 1};
    effect->emission() = {.rateOverTime = 20, .burstCount = 0};
    effect->Play();
    effect->Simulate(0.5f);
    const auto alive = effect->particles().size();
    effect->Stop();
    // At 20 per second these 0.2 seconds would have added 4 particles, so a count still at 10
    // shows that emission ended. None is older than 0.7 seconds, short of the lifetime of 1.
    effect->Simulate(0.2f);

    EXPECT_EQ(alive, 10u);
    EXPECT_EQ(effect->particles().size(), 10u);
    EXPECT_TRUE(effect->isPlaying());
}

TEST(ParticleSystemScene, PlaysOnAwakeAndDrawsItsParticlesWithTheFrame) {
    RenderScene scene;
    ParticleSystem* effect = makeEffect();
    effect->sprite(scene.Solid(white, 10));
    // Zero speed keeps the three particles on the origin, where they cover each other and can be
    // probed as one square.
    effect->main() = {.startSpeed = 0, .startSize = 0.5f, .startColor = {1, 0, 0, 1}};
    effect->emission() = {.rateOverTime = 0, .burstCount = 3};

    const PixelBuffer frame = scene.Frame();

    EXPECT_TRUE(effect->isPlaying());
    EXPECT_EQ(effect->particles().size(), 3u);
    EXPECT_EQ(frame.at(640, 360), red);
    // A size of 0.5 units is 50 pixels, so the square spans x 615 to 665: 662 is just inside and
    // 668 just outside.
    EXPECT_EQ(frame.at(662, 360), red);
    EXPECT_EQ(frame.at(668, 360), black);
}

// A pooled effect is put to sleep and woken again: each wake is a fresh start from where it
// stands, without the particles it had left.
TEST(ParticleSystemScene, PlaysAfreshEachTimeItIsEnabled) {
    Engine engine;
    ParticleSystem* effect = makeEffect();
    effect->main() = {.duration = 1, .loop = false, .startLifetime = 5, .startSpeed = 1};
    effect->emission() = {.rateOverTime = 0, .burstCount = 4};
    // Five steps of 0.25 make 1.25 seconds, past the cycle of 1 but well short of the particles'
    // lifetime of 5.
    for (int i = 0; i < 5; ++i) engine.Step(0.25);
    ASSERT_EQ(effect->particles().size(), 4u);
    EXPECT_FALSE(effect->time() < 1) << "the cycle is over, its particles still alive";

    effect->gameObject().SetActive(false);
    // Moved while inactive, so the new burst has to read the position at the wake and not one kept
    // from the first start.
    effect->transform().position({3, 0, 0});
    effect->gameObject().SetActive(true);
    EXPECT_TRUE(effect->particles().empty());
    EXPECT_EQ(effect->time(), 0);
    engine.Step(0.1);
    ASSERT_EQ(effect->particles().size(), 4u);
    // In 0.1 seconds at speed 1 a particle gets at most 0.1 units away, hence the tolerance of
    // 0.11.
    for (const auto& p : effect->particles()) EXPECT_NEAR(p.position.x, 3, 0.11f);

    effect->main().playOnAwake = false;
    effect->gameObject().SetActive(false);
    effect->gameObject().SetActive(true);
    EXPECT_EQ(effect->particles().size(), 4u) << "without playOnAwake a wake changes nothing";
}

}  // namespace
}  // namespace platform
