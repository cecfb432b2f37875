/*
 * Rebinds lanes from the settings screen: Start gives each button a listener, choose() arms the
 * capture for that button's slot, and take() binds the key, listens again after a refusal or gives
 * up on Escape. A slot is one index over all sets and lanes, and buttons and captions share its
 * order.
 */
#include "game/settings/KeyControls.h"

#include <string>

#include "Tovi/Audio/Audio.h"

namespace {

// With four lanes a set, slot 6 is set 1, lane 2.
LaneKeys::Set setOf(int slot) {
    return static_cast<LaneKeys::Set>(slot / LaneKeys::kLanes);
}

int laneOf(int slot) {
    return slot % LaneKeys::kLanes;
}

std::string capitalized(std::string line) {
    if (!line.empty() && line[0] >= 'a' && line[0] <= 'z') line[0] = static_cast<char>(line[0] - 'a' + 'A');
    return line;
}

}  // namespace

void KeyControls::Start() {
    constexpr size_t kSlots = LaneKeys::kSets * LaneKeys::kLanes;
    // Buttons and captions are matched by slot alone, so a wrong count in the scene stops here
    // instead of shifting lanes.
    if (buttons.size() != kSlots || captions.size() != kSlots)
        throw platform::MissingReference(gameObject().path() + " needs " + std::to_string(kSlots) +
                                         " key buttons and captions");
    for (size_t slot = 0; slot < buttons.size(); ++slot) {
        platform::Ref<KeyControls> self = this;
        buttons[slot]->onClick().AddListener([self, slot] {
            if (KeyControls* live = self.get()) live->choose(static_cast<int>(slot));
        });
    }
    show();
}

void KeyControls::Reset() {
    Tovi::Audio::Play(Tovi::AudioList::Btn, 1.0f);
    // A capture still armed would otherwise bind the next key pressed after the reset.
    capture->Cancel();
    LaneKeys::Reset();
    status->text("Every lane has its first key again");
    show();
}

void KeyControls::choose(int slot) {
    Tovi::Audio::Play(Tovi::AudioList::Btn, 1.0f);
    status->text("Press a key for " + LaneKeys::SlotName(setOf(slot), laneOf(slot)) + " (Escape keeps " +
                 LaneKeys::Label(LaneKeys::Key(setOf(slot), laneOf(slot))) + ")");
    listen(slot);
}

void KeyControls::listen(int slot) {
    platform::Ref<KeyControls> self = this;
    capture->Next([self, slot](platform::KeyCode key) {
        if (KeyControls* live = self.get()) live->take(slot, key);
    });
}

void KeyControls::take(int slot, platform::KeyCode key) {
    const LaneKeys::Set set = setOf(slot);
    const int lane = laneOf(slot);
    // Tested before Bind, which would refuse Escape as a menu key and start listening again.
    if (key == platform::KeyCode::Named("Escape")) {
        status->text("");
        return;
    }
    if (const std::optional<std::string> refused = LaneKeys::Bind(set, lane, key)) {
        status->text(*refused + ": press another key, or Escape");
        // Arms the capture for the same slot, so refusals can repeat until a key is taken or
        // Escape ends it.
        listen(slot);
        return;
    }
    status->text(capitalized(LaneKeys::SlotName(set, lane)) + ": " + LaneKeys::Label(key));
    show();
}

void KeyControls::show() {
    for (size_t slot = 0; slot < captions.size(); ++slot)
        captions[slot]->text(LaneKeys::Label(LaneKeys::Key(setOf(static_cast<int>(slot)), laneOf(static_cast<int>(slot)))));
}
