/*
 * Runs a calibration frame by frame: begin() starts a run, Update() plays the beats and fades the
 * mark, Tap() feeds the run, and end() shows the median once the last beat's window has passed.
 * run_ and ended_ together hold the state: no run, one under way, or one ended whose result Accept
 * can still keep.
 */
#include "game/settings/CalibrationPanel.h"

#include <algorithm>
#include <string>

#include "Tovi/Audio/Audio.h"
#include "game/settings/OffsetControls.h"
#include "game/shared/Offsets.h"
#include "platform/core/Time.h"

namespace {

// How long the mark stays lit after its beat, fading out.
constexpr double kFlash = 0.25;
constexpr float kDim = 0.15f;

}  // namespace

double CalibrationPanel::Now() {
    return platform::Time::timeAsDouble();
}

void CalibrationPanel::CalibrateSound() {
    begin(Mode::Sound);
}

void CalibrationPanel::CalibratePicture() {
    begin(Mode::Picture);
}

void CalibrationPanel::Again() {
    begin(mode_);
}

void CalibrationPanel::begin(Mode mode) {
    Tovi::Audio::Play(Tovi::AudioList::Btn, 1.0f);
    mode_ = mode;
    // The first beat lies leadIn seconds ahead; until then beatsBy gives 0 and no beat is played.
    run_.emplace(Now() + leadIn);
    beatsPlayed_ = 0;
    ended_ = false;
    panel->SetActive(true);
    result->SetActive(false);
    running->SetActive(true);
    title->text(mode == Mode::Sound ? "Tap along with the click" : "Tap with each flash");
    beatText->text("Beat 0 of " + std::to_string(Calibration::kBeats));
}

void CalibrationPanel::Tap(double instant) {
    // Taps after the end are dropped, so the median on show is the one Accept stores.
    if (underWay()) run_->Tap(instant);
}

void CalibrationPanel::Update() {
    if (!underWay()) return;
    const double now = Now();
    const int due = run_->beatsBy(now);
    // A slow frame that passes several beats plays one click and moves the count straight to the
    // latest.
    if (due > beatsPlayed_) {
        beatsPlayed_ = due;
        if (mode_ == Mode::Sound) Tovi::Audio::Play(Tovi::AudioList::Click, 1.0f);
        beatText->text("Beat " + std::to_string(due) + " of " + std::to_string(Calibration::kBeats));
    }
    // Before the first beat the age is kFlash, which leaves the mark dim. At 0.125 s after a beat
    // the alpha is 0.5, and from about 0.21 s on kDim holds it.
    const double sinceBeat = beatsPlayed_ ? now - run_->beat(beatsPlayed_ - 1) : kFlash;
    platform::Color lit = mark->color();
    lit.a = std::max(kDim, static_cast<float>(1 - sinceBeat / kFlash));
    mark->color(lit);
    if (run_->over(now)) end();
}

void CalibrationPanel::end() {
    ended_ = true;
    running->SetActive(false);
    result->SetActive(true);
    const std::optional<int> ms = run_->ResultMs();
    acceptButton->interactable(ms.has_value());
    if (!ms) {
        resultText->text("No tap came near a beat: try again");
        return;
    }
    const std::string what = mode_ == Mode::Sound ? "Your taps come " : "Your taps to the flash come ";
    resultText->text(what + OffsetControls::Describe(*ms) + " (" + std::to_string(run_->counted().size()) +
                     " taps counted)");
}

void CalibrationPanel::Accept() {
    const std::optional<int> ms = resultMs();
    if (!ms) return;
    Tovi::Audio::Play(Tovi::AudioList::Btn, 1.0f);
    // With an input offset of 35, a flash median of 60 hands 25 to the visual offset.
    if (mode_ == Mode::Sound)
        Offsets::InputMs(*ms);
    else
        Offsets::VisualMs(*ms - Offsets::InputMs());
    close();
}

void CalibrationPanel::Cancel() {
    Tovi::Audio::Play(Tovi::AudioList::Btn, 1.0f);
    close();
}

void CalibrationPanel::close() {
    run_.reset();
    ended_ = false;
    panel->SetActive(false);
}
