/*
 * Rebuilds the bindings of its object's KeyBindings once, on Awake: first the groups' lanes with
 * their current keys, then the authored bindings that target none of those lanes. The same pass
 * fills the key caps and collects each group's line of labels for the hint.
 */
#include "game/settings/LaneKeyBindings.h"

#include <algorithm>

#include "Tovi/util/String.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputModeText.h"
#include "platform/input/KeyBindings.h"

namespace {

// A label that follows the input mode says the keys while keys are in use.
void show(platform::Text& label, const std::string& value) {
    label.text(value);
    if (auto* mode = label.GetComponent<platform::InputModeText>()) mode->keys = value;
}

}  // namespace

void LaneKeyBindings::Awake() {
    auto* keys = GetComponent<platform::KeyBindings>();
    if (!keys) throw platform::MissingReference(gameObject().path() + " has no KeyBindings for its lanes");
    // Compares targets, not keys, so a lane's authored binding is dropped whatever key it had.
    const auto isLane = [this](const platform::KeyBinding& binding) {
        return std::ranges::any_of(groups, [&](const Group& group) {
            return std::ranges::any_of(group.lanes, [&](const auto& lane) { return lane == binding.target; });
        });
    };
    std::vector<platform::KeyBinding> bindings;
    std::vector<std::string> shown;
    for (const Group& group : groups) {
        std::string line;
        // A group may list fewer than four lanes: with two, just Left and Up are bound.
        for (int lane = 0; lane < LaneKeys::kLanes && lane < static_cast<int>(group.lanes.size()); ++lane) {
            const platform::KeyCode key = LaneKeys::Key(group.set, lane);
            bindings.push_back({key, group.lanes[static_cast<size_t>(lane)]});
            const std::string label = LaneKeys::Label(key);
            line += (line.empty() ? "" : " ") + label;
            if (lane < static_cast<int>(group.caps.size()) && group.caps[static_cast<size_t>(lane)])
                show(*group.caps[static_cast<size_t>(lane)], label);
        }
        shown.push_back(line);
    }
    // The authored list has to be read before the call below replaces it.
    for (const platform::KeyBinding& binding : keys->bindings())
        if (!isLane(binding)) bindings.push_back(binding);
    keys->bindings(std::move(bindings));
    // Each group adds a line, even an empty one, so {1} stays with the second group.
    if (hint && !hintFormat.empty()) show(*hint, Tovi::String::format(hintFormat, std::span<const std::string>(shown)));
}
