// The shipped rounds' lane buttons and their keys, pressed as a finger or a key presses them:
// the lane is judged on the press, and each key plays the lane at its place on the screen.
#include <optional>
#include <string>

#include "../SceneFixture.h"
#include "game/round/GameControllerLumbra.h"
#include "game/round/NoteLumbra.h"
#include "game/round2p/GameControllerLumbra2p.h"
#include "game/round2p/NoteLumbra2p.h"
#include "game/shared/RoundSteps.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Pointer.h"
#include "platform/input/KeyBindings.h"
#include "platform/input/KeyCode.h"
#include "platform/resources/Resources.h"

namespace {

using platform::GameObject;

// A key, the button it should press, and the note that button judges. `playerOne` matters in
// Round2p only, where both players' lanes use the same note templates.
struct LaneCase {
    const char* scene;
    const char* key;
    const char* button;  // under UI/InGameScreen/ButtonPanel
    const char* note;    // the template of the lane's notes
    bool playerOne;
    friend void PrintTo(const LaneCase& c, std::ostream* os) { *os << c.scene << " " << c.key; }
};

class LaneButtons : public SceneFixture, public ::testing::WithParamInterface<LaneCase> {
protected:
    LaneButtons() : SceneFixture("lane-buttons") {}

    // Goes through the menus as a player would, then freezes the round. The clock is stopped only
    // after the tap to play, and the notes that came with play are cleared, so the note a test
    // places is the only one on the field. The last step gives the removal a frame to finish.
    void SetUp() override {
        Load(LUMBRA_CONTENT_DIR, GetParam().scene, true);
        step(2);
        click("UI/HomeScreen/SongList/01/Play");
        click("UI/InGameScreen/TapToPlayPanel");
        engine.clock().timeScale = 0;
        RoundSteps::ClearChildren(noteParent());
        step(1);
    }
    void step(int frames) {
        for (int i = 0; i < frames; ++i) engine.Step(1.0 / 60);
    }
    // A path that is not in the scene fails with its name here, before a null object is
    // dereferenced.
    void click(const std::string& path) {
        GameObject* object = engine.Find(path);
        ASSERT_NE(object, nullptr) << path;
        platform::Pointer::Click(*object);
    }
    // Chooses the controller to ask, as each scene has its own type of controller and of note.
    bool single() const { return std::string(GetParam().scene) == "Round"; }
    GameObject& noteParent() {
        return single() ? *GameControllerLumbra::Instance->noteParent : *GameControllerLumbra2p::Instance->noteParent;
    }
    int passes() const {
        return single() ? GameControllerLumbra::Instance->notesPass : GameControllerLumbra2p::Instance->notesPass;
    }
    // A still note of the case's lane on the check point under the pressed button.
    void placeNote(const GameObject& button) {
        // A copy of the same template the round uses, put under the round's own note parent, where
        // the check for a vanished note looks.
        GameObject& copy = platform::Instantiate(platform::Resources::LoadTemplate(GetParam().note),
                                                 &noteParent().transform());
        const platform::Vec3 at = button.transform().position();
        if (single()) {
            auto* note = copy.GetComponent<NoteLumbra>();
            // An end height far above the button keeps the note from counting as already arrived,
            // which would be a miss on its first frame. The fields are set before the step below,
            // so that frame sees them.
            note->endValue = 100;
            note->duration = 4;
            note->position = at;
        } else {
            auto* note = copy.GetComponent<NoteLumbra2p>();
            note->isP1 = GetParam().playerOne;
            note->endValue = 100;
            note->duration = 4;
            note->position = at;
        }
        step(1);
    }
};

// Looks the button up through the key bindings, then sends it the press and the release as
// separate events, to show which of them judges the lane.
TEST_P(LaneButtons, JudgeTheirLaneOnThePressOfTheKey) {
    const std::optional<platform::KeyCode> key = platform::KeyCode::Named(GetParam().key);
    ASSERT_TRUE(key);
    GameObject* target = platform::KeyBindings::Find(engine, *key);
    ASSERT_NE(target, nullptr);
    // Checked before any press, so a key bound to the wrong lane is reported by the path it leads
    // to.
    EXPECT_EQ(target->path(), std::string("UI/InGameScreen/ButtonPanel/") + GetParam().button);
    placeNote(*target);
    const int before = passes();
    platform::PointerEvent press{{}, -2, target};
    platform::Pointer::Down(*target, press);
    // Asks for a change and not for one more, since in Round2p both players' passes go into the
    // same notesPass.
    EXPECT_NE(passes(), before) << "passed on the press, before any release";
    // No frame is stepped after the press, so the note has to leave its parent within the press
    // itself.
    EXPECT_TRUE(single() ? !noteParent().GetComponentInChildren<NoteLumbra>()
                         : !noteParent().GetComponentInChildren<NoteLumbra2p>())
        << "the note is gone";
    const int afterPress = passes();
    platform::Pointer::Up(*target, press);
    // Down, Up and ClickOnly together make up a full click. A lane that also judged on the click
    // would move the count a second time here.
    platform::Pointer::ClickOnly(*target, press);
    EXPECT_EQ(passes(), afterPress) << "the release judges nothing more";
}

// The same key can mean another lane in another scene: D is Left in Round and Right in Round2p.
// That is why the test name joins scene and key, as in Round_D and Round2p_D; the key alone would
// give duplicate names, which GoogleTest refuses.
INSTANTIATE_TEST_SUITE_P(
    Keys, LaneButtons,
    ::testing::Values(LaneCase{"Round", "D", "Left", "NoteLeft", true},
                      LaneCase{"Round", "F", "Up", "NoteUp", true},
                      LaneCase{"Round", "J", "Down", "NoteDown", true},
                      LaneCase{"Round", "K", "Right", "NoteRight", true},
                      LaneCase{"Round", "Up", "Up", "NoteUp", true},
                      LaneCase{"Round", "Down", "Down", "NoteDown", true},
                      LaneCase{"Round2p", "A", "Left", "Note2pLeft", true},
                      LaneCase{"Round2p", "W", "Up", "Note2pUp", true},
                      LaneCase{"Round2p", "S", "Down", "Note2pDown", true},
                      LaneCase{"Round2p", "D", "Right", "Note2pRight", true},
                      LaneCase{"Round2p", "Left", "Left2", "Note2pLeft", false},
                      LaneCase{"Round2p", "Right", "Right2", "Note2pRight", false}),
    [](const auto& info) { return std::string(info.param.scene) + "_" + info.param.key; });

}  // namespace
