/*
 * Steps and shows the input and visual offsets. The four buttons go through step(), which writes
 * to Offsets and then has show() read the value back, so the text gives what the record kept, not
 * what was asked for.
 */
#include "game/settings/OffsetControls.h"

#include "Tovi/Audio/Audio.h"
#include "game/shared/Offsets.h"

std::string OffsetControls::Describe(int ms) {
    if (ms == 0) return "0 ms";
    // The word replaces the sign: -20 reads "20 ms early".
    return std::to_string(ms > 0 ? ms : -ms) + (ms > 0 ? " ms late" : " ms early");
}

// Read every frame, as a calibration accepted on the same screen changes the record.
void OffsetControls::Update() {
    show();
}

void OffsetControls::InputMinus() { step(true, -kStepMs); }
void OffsetControls::InputPlus() { step(true, kStepMs); }
void OffsetControls::VisualMinus() { step(false, -kStepMs); }
void OffsetControls::VisualPlus() { step(false, kStepMs); }

void OffsetControls::step(bool input, int byMs) {
    Tovi::Audio::Play(Tovi::AudioList::Btn, 1.0f);
    if (input)
        Offsets::InputMs(Offsets::InputMs() + byMs);
    else
        Offsets::VisualMs(Offsets::VisualMs() + byMs);
    show();
}

void OffsetControls::show() {
    // Runs every frame, so the text is set only when the value differs from the one last shown.
    if (const int input = Offsets::InputMs(); input != shownInput_) {
        shownInput_ = input;
        inputText->text(Describe(input));
    }
    if (const int visual = Offsets::VisualMs(); visual != shownVisual_) {
        shownVisual_ = visual;
        visualText->text(Describe(visual));
    }
}
