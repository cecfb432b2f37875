#pragma once
// A simple particle effect: particles leave the object's position in random directions at the
// start speed, live for the start lifetime and keep their start size and colour. Emission is a
// burst at the start of each cycle and/or a steady rate; a cycle lasts `duration` seconds of
// scaled time and repeats when looping. Directions come from the engine's seeded random. With
// playOnAwake it starts afresh each time it is enabled, so a pooled effect plays again on reuse.
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/reflect/Fields.h"
#include "platform/render/RendererComponent.h"
#include "platform/render/Sprite.h"

namespace platform {

class ParticleSystem : public RendererComponent {
public:
    static constexpr int maxParticles = 1000;

    struct MainModule {
        float duration = 5;
        bool loop = true;
        float startLifetime = 5;
        float startSpeed = 5;
        // Width of a particle in world units.
        float startSize = 1;
        Color startColor{};
        bool playOnAwake = true;

        static auto fieldList() {
            using namespace platform::reflect;
            return fields(
                field("duration", &MainModule::duration), field("loop", &MainModule::loop),
                field("startLifetime", &MainModule::startLifetime),
                field("startSpeed", &MainModule::startSpeed), field("startSize", &MainModule::startSize),
                field("startColor", &MainModule::startColor), field("playOnAwake", &MainModule::playOnAwake));
        }
    };

    struct EmissionModule {
        // Particles per second while a cycle runs.
        float rateOverTime = 10;
        // Particles at the start of each cycle.
        int burstCount = 0;

        static auto fieldList() {
            using namespace platform::reflect;
            return fields(field("rateOverTime", &EmissionModule::rateOverTime),
                          field("burstCount", &EmissionModule::burstCount));
        }
    };

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
    };

    MainModule& main() { return main_; }
    const MainModule& main() const { return main_; }
    EmissionModule& emission() { return emission_; }
    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void sprite(std::shared_ptr<const Sprite> value) { sprite_ = std::move(value); }

    // Starts a cycle from its beginning.
    void Play();
    // Ends emission; living particles fade out as they would.
    void Stop();
    // Emitting, or particles still alive.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    // Seconds into the current cycle.
    float time() const { return static_cast<float>(time_); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Advances emission and particles by `seconds`; the frame's update does it with the frame's step.
    void Simulate(float seconds);

    void OnEnable() override;
    void Update() override;
    void Draw(Renderer& renderer, const Affine2D& worldToPixels) override;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(RendererComponent::fieldList(), field("main", &ParticleSystem::main_),
                      field("emission", &ParticleSystem::emission_),
                      field("sprite", &ParticleSystem::sprite_));
    }

private:
    void emit(int count);

    MainModule main_;
    EmissionModule emission_;
    std::shared_ptr<const Sprite> sprite_;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool burstDue_ = false;
    double time_ = 0;
    double emittedByRate_ = 0;
};

}  // namespace platform
