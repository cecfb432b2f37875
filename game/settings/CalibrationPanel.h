#pragma once
// The settings screen's calibrations. "Calibrate sound" plays a click on each of 20 beats at 120
// a minute while a mark flashes; "Calibrate picture" only flashes the mark. The player taps the
// pad along with them (touch, mouse, Enter, Space or a pad's A); each tap counts at the instant
// of its press (see Calibration for which taps count). After the last beat the panel shows the
// median, and Accept keeps it: the sound's as the input offset, the picture's, less the input
// offset, as the visual offset (the taps to the flash come late by both). Again starts over,
// Cancel (or Escape) keeps the offsets as they were.
#include <optional>

#include "game/settings/Calibration.h"
#include "platform/core/Component.h"
#include "platform/reflect/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class CalibrationPanel : public platform::Behaviour {
public:
    enum class Mode { Sound, Picture };

    platform::Ref<platform::GameObject> panel;
    platform::Ref<platform::Text> title;
    platform::Ref<platform::Text> beatText;
    platform::Ref<platform::Image> mark;
    platform::Ref<platform::GameObject> running;  // the pad and its Cancel
    platform::Ref<platform::GameObject> result;
    platform::Ref<platform::Text> resultText;
    platform::Ref<platform::Button> acceptButton;
    float leadIn = 1.5f;  // seconds from opening the panel to the first beat

    static auto fieldList() {
        using namespace platform::reflect;
        using C = CalibrationPanel;
        return fields(field("panel", &C::panel), field("title", &C::title), field("beatText", &C::beatText),
                      field("mark", &C::mark), field("running", &C::running), field("result", &C::result),
                      field("resultText", &C::resultText), field("acceptButton", &C::acceptButton),
                      field("leadIn", &C::leadIn), method("CalibrateSound", &C::CalibrateSound),
                      method("CalibratePicture", &C::CalibratePicture), method("Accept", &C::Accept),
                      method("Again", &C::Again), method("Cancel", &C::Cancel));
    }

    void Update() override;
    void CalibrateSound();
    void CalibratePicture();
    void Accept();
    void Again();
    void Cancel();

    // A press of the pad at its instant, on the clock of `Now`.
    void Tap(double instant);
    // The clock the beats and taps are on: the game's, which the presses' instants are on.
    static double Now();

    // The run under way or just ended, and its result once it has ended.
    const std::optional<Calibration>& run() const { return run_; }
    Mode mode() const { return mode_; }
    bool underWay() const { return run_ && !ended_; }
    std::optional<int> resultMs() const { return ended_ && run_ ? run_->ResultMs() : std::nullopt; }

private:
    void begin(Mode mode);
    void close();
    void end();

    Mode mode_ = Mode::Sound;
    std::optional<Calibration> run_;
    int beatsPlayed_ = 0;
    bool ended_ = false;
};
