#pragma once
// When the press being delivered happened, on the game's clock (Time::timeAsDouble): the input
// layer sets it around every press it delivers (an input event's timestamp, a script line's own
// time), so that whatever judges the press can ask where things stood at that instant rather
// than at the frame that delivers it. A frame delivers what happened during its step, so the
// instant lies between the step's start and the frame's time.
#include <optional>

namespace platform {

class PressInstant {
public:
    // How long before the frame's clock was read the press happened, in real time.
    struct RealAge {
        double seconds;
    };

    // For as long as it lives, the presses delivered happened at `instant`; scopes nest.
    explicit PressInstant(double instant);
    // The same at the moment `age` before the frame's clock was read, kept within the frame's
    // step as RealSecondsAgo keeps it, on both clocks.
    explicit PressInstant(RealAge age);
    ~PressInstant();
    PressInstant(const PressInstant&) = delete;
    PressInstant& operator=(const PressInstant&) = delete;

    // The instant of the press being delivered, or nothing outside a delivery.
    static std::optional<double> Given();
    // The same, with the frame's time outside a delivery.
    static double Current();
    // The same on the real clock (Time::realtimeAsDouble): the frame's real time outside a
    // delivery given by its age, or for a press given by its game time alone.
    static double CurrentRealtime();

    // The game time of a moment `realSeconds` of real time before the frame's clock was read,
    // kept within the frame's step: what came before the step (a pause, a long hitch) counts
    // as its start, and what is not yet past (a negative age) as the frame's time.
    static double RealSecondsAgo(double realSeconds);

private:
    struct Delivery {
        double instant;
        std::optional<double> realtime;
    };
    static thread_local std::optional<Delivery> delivering_;
    std::optional<Delivery> previous_;
};

}  // namespace platform
