// The song list walked with a game controller through the engine's input layer: the sticks and
// shoulder buttons move the focus along the songs, the player's own among them, scrolling the
// list to each, the marker goes with the focus, and A picks the song.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../SceneFixture.h"
#include "OggWriter.h"
#include "VirtualPad.h"
#include "game/round/GameControllerLumbra.h"
#include "platform/input/ButtonNavigation.h"
#include "platform/ui/ScrollList.h"

namespace {

namespace fs = std::filesystem;
using platform::test::VirtualPad;

// Each test runs the one-player round with two songs of the player's own, which take the ids 04
// and 05 after the three shipped ones. Input goes in through the virtual pad, a step lets the
// engine see it, and the result is read from the navigation's focus and the list's first row.
class PadThroughSongs : public SceneFixture {
protected:
    PadThroughSongs() : SceneFixture("pad-songs") {}

    // The files have to exist before the scene loads, because the list is built from the folder.
    // The last steps give it frames to add the songs and the navigation time to take its first
    // focus.
    void SetUp() override {
        const fs::path songs = dataDirectory() / "songs";
        fs::remove_all(songs);
        fs::create_directories(songs);
        platform::test::WriteOgg(songs / "first.ogg", 0.3, {{"TITLE", "First"}});
        platform::test::WriteOgg(songs / "second.ogg", 0.3, {{"TITLE", "Second"}});
        input = &AddInput();
        Load(LUMBRA_CONTENT_DIR, "Round", true);
        pad = std::make_unique<VirtualPad>();
        step(3);
    }
    // The pad is let go before the fixture's own teardown.
    void TearDown() override {
        pad.reset();
        fs::remove_all(dataDirectory() / "songs");
        SceneFixture::TearDown();
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(1.0 / 60);
    }
    // Press and release get a frame each; with both in one frame the engine could miss the press.
    void press(SDL_GameControllerButton button) {
        pad->Button(button, true);
        step();
        pad->Button(button, false);
        step();
    }
    // The stick returns to the centre for a frame, so the next push counts as a new one and not as
    // a stick still held. 30000 is close to the axis's end at 32767, and positive values point
    // down or right.
    void push(SDL_GameControllerAxis axis, Sint16 value) {
        pad->Axis(axis, value);
        step();
        pad->Axis(axis, 0);
        step();
    }
    // An empty string means that nothing has the focus.
    std::string focused() const {
        const auto* navigation = engine.Find("UI/HomeScreen")->GetComponent<platform::ButtonNavigation>();
        return navigation->focused() ? navigation->focused()->gameObject().path() : "";
    }
    platform::ScrollList& list() { return *engine.Find("UI/HomeScreen/SongList")->GetComponent<platform::ScrollList>(); }
    // The marker is shown, behind the focused button on the same row.
    void expectMarked() {
        // A failed ASSERT in here leaves only this helper, and the calling test carries on.
        const auto* navigation = engine.Find("UI/HomeScreen")->GetComponent<platform::ButtonNavigation>();
        ASSERT_TRUE(navigation->focused());
        const platform::GameObject& marker = navigation->marker->gameObject();
        EXPECT_TRUE(marker.activeInHierarchy());
        EXPECT_EQ(marker.transform().parent(), navigation->focused()->transform().parent());
    }

    platform::InputModule* input = nullptr;
    std::unique_ptr<VirtualPad> pad;
};

TEST_F(PadThroughSongs, SticksAndShouldersWalkTheSongsScrollingToTheOwnOnesAndAPicksOne) {
    const std::string rows = "UI/HomeScreen/SongList/";
    ASSERT_EQ(focused(), rows + "01/Play");
    expectMarked();
    push(SDL_CONTROLLER_AXIS_LEFTY, 30000);
    EXPECT_EQ(focused(), rows + "02/Play") << "the left stick pushed down";
    press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    EXPECT_EQ(focused(), rows + "03/AdsToPlay") << "a locked song's unlock button";
    EXPECT_EQ(list().first(), 0);
    push(SDL_CONTROLLER_AXIS_RIGHTX, 30000);
    EXPECT_EQ(focused(), rows + "04/Play") << "the player's first song, below the list's rows";
    // Three rows show at a time, so 04, at index 3, needs the list to start at index 1; 05 then
    // needs 2.
    EXPECT_EQ(list().first(), 1) << "scrolled a row to show it";
    expectMarked();
    press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    EXPECT_EQ(focused(), rows + "05/Play");
    EXPECT_EQ(list().first(), 2);
    press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    EXPECT_EQ(focused(), "UI/HomeScreen/HomeButton") << "after every song, the home button";
    press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    EXPECT_EQ(focused(), rows + "01/Play") << "round to the first, the list scrolled back up";
    EXPECT_EQ(list().first(), 0);
    // The first press goes from 01 back to the home button, the second on to the last song.
    press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    EXPECT_EQ(focused(), rows + "05/Play") << "back round the end";
    expectMarked();

    // Fetched before the press, so that its active flag can be read once the round has taken over.
    platform::GameObject& home = *engine.Find("UI/HomeScreen");
    press(SDL_CONTROLLER_BUTTON_A);
    // The clip carries the file's name, "second", not the title "Second" shown in the list.
    EXPECT_EQ(GameControllerLumbra::Instance->instAudioSource->clip()->name(), "second");
    EXPECT_FALSE(home.activeSelf());
}

TEST_F(PadThroughSongs, TheMarkerIsNotCopiedWithTheRowItSitsOn) {
    // The focus on the last shipped song before the player's songs are copied from it.
    const fs::path songs = dataDirectory() / "songs";
    // With the two from SetUp this makes 22 songs, enough that they are still arriving while the
    // focus moves.
    for (int i = 0; i < 20; ++i)
        fs::copy_file(songs / "first.ogg", songs / ("more " + std::to_string(10 + i) + ".ogg"));
    // SetUp's scene listed only two songs, so it is loaded again to read the folder anew.
    Load(LUMBRA_CONTENT_DIR, "Round", true);
    step();
    // Two steps back from 01, past the home button, reach the last row there is at that moment. It
    // has to happen in the first frames, before the rest are in.
    press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    step(10);
    int markers = 0;
    const platform::Transform& rows = list().transform();
    // The marker sits inside the focused row as a child named "Focus", so a row copied together
    // with it would show up here as a second one.
    for (int i = 0; i < rows.childCount(); ++i)
        if (rows.GetChild(i)->Find("Focus")) ++markers;
    EXPECT_EQ(markers, 1);
}

}  // namespace
