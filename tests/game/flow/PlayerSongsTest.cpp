// The player's own songs, from small Ogg Vorbis files made for each case: which files make songs
// and under what names, which are left out and why, and the entries both song lists get.
#include "game/flow/PlayerSongs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "../SceneFixture.h"
#include "OggWriter.h"
#include "TemporaryDirectory.h"
#include "game/flow/PlayerSongList.h"
#include "game/flow/SongItem.h"
#include "game/round/GameControllerLumbra.h"
#include "game/round2p/GameControllerLumbra2p.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Pointer.h"
#include "platform/ui/ScrollList.h"

namespace {

namespace fs = std::filesystem;
using platform::test::WriteOgg;

// The tests here follow a player's song from a file on disk to the sound of a round. Those on this
// fixture write files into a temporary directory, list it directly and check the songs and the
// warnings logged on the way. Those on the second fixture put songs in the data directory, load a
// round scene and work its list through entries and clicks. In both, the files have to be in place
// before the listing or the scene load that should find them.
class Folder : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::quiet(true);
        // The listener is shared by the whole process and holds a pointer to this fixture, so
        // TearDown has to remove it before the fixture is gone.
        platform::Log::listener([this](platform::LogLevel level, std::string_view text) {
            if (level == platform::LogLevel::Warning) warnings.emplace_back(text);
        });
    }
    void TearDown() override {
        platform::Log::listener({});
        platform::Log::quiet(false);
    }
    fs::path file(const std::string& name) const { return dir.path() / name; }
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything lists it.
    void text(const std::string& name, const std::string& contents) { std::ofstream(file(name)) << contents; }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        // Each call lists the folder anew and may log again, so the tests that count warnings call
        // this once.
        for (const PlayerSong& song : PlayerSongs::List({dir.path()})) out.push_back(song.name);
        return out;
    }

    platform::test::TemporaryDirectory dir;
    std::vector<std::string> warnings;
};

TEST_F(Folder, PairsPlayBothTracksAndSingleFilesAVoiceOfSilence) {
    // Only the instrumental carries comments, and the pair takes its name from them.
    WriteOgg(file("duet_inst.ogg"), 0.5, {{"TITLE", "Duet"}, {"ARTIST", "The Pair"}});
    WriteOgg(file("duet_voice.ogg"), 0.5);
    WriteOgg(file("alone.ogg"), 0.5, {{"TITLE", "Alone"}});
    WriteOgg(file("only_inst.ogg"), 0.5);
    const std::vector<PlayerSong> songs = PlayerSongs::List({dir.path()});
    // Four files make three songs, since the two duet tracks count as one.
    ASSERT_EQ(songs.size(), 3u);
    EXPECT_EQ(songs[0].name, "Alone");
    EXPECT_EQ(songs[0].inst, file("alone.ogg"));
    EXPECT_TRUE(songs[0].voice.empty());
    EXPECT_EQ(songs[1].name, "Duet - The Pair");
    EXPECT_EQ(songs[1].inst, file("duet_inst.ogg"));
    EXPECT_EQ(songs[1].voice, file("duet_voice.ogg"));
    EXPECT_EQ(songs[2].name, "only") << "untitled: its file's name, without the track's ending";
    EXPECT_TRUE(songs[2].voice.empty());
    EXPECT_TRUE(warnings.empty());
}

TEST_F(Folder, FilesThatCannotPlayAreLeftOutWithOneLineEach) {
    text("notes.ogg", "not a song at all, only a text file with a new name\n");
    text("empty.ogg", "");
    WriteOgg(file("cut.ogg"), 2);
    fs::resize_file(file("cut.ogg"), 100);  // inside its headers
    WriteOgg(file("half.ogg"), 20, {{"TITLE", "Half"}});
    // Half the file still holds the headers and some of the sound, unlike the 100 bytes left of
    // the one above.
    fs::resize_file(file("half.ogg"), fs::file_size(file("half.ogg")) / 2);
    text("cover.jpg", "not an ogg file: not a song, and nothing to say");
    fs::create_directory(file("folder.ogg"));
    EXPECT_EQ(names(), std::vector<std::string>{"Half"}) << "a file cut short plays what it has";
    // Neither the picture nor the directory with a song's ending adds a warning.
    ASSERT_EQ(warnings.size(), 3u);
    for (const auto& [name, why] : {std::pair{"cut.ogg", ""}, std::pair{"empty.ogg", "empty file"},
                                    std::pair{"notes.ogg", "not an Ogg Vorbis stream"}}) {
        // Each warning is looked up by the file's full path, so the order they were logged in does
        // not matter.
        const auto line = std::ranges::find_if(
            warnings, [&](const std::string& w) { return w.find(file(name).string()) != std::string::npos; });
        ASSERT_NE(line, warnings.end()) << name;
        EXPECT_NE(line->find(why), std::string::npos) << *line;
    }
}

// Only the header pages are read, whatever follows them: a song with a long tail of nothing (a
// preallocated or half-downloaded file) is listed by its title, a sparse file of gigabytes that
// is not a song is left out, both at once.
TEST_F(Folder, AFilesSizeCostsNothing) {
    WriteOgg(file("tail.ogg"), 2, {{"TITLE", "Long tail"}});
    // Growing a file fills it with zeros: 256 << 20 is 256 MiB of tail after the real song.
    fs::resize_file(file("tail.ogg"), std::uintmax_t{256} << 20);
    text("sparse.ogg", "");
    // 2 << 30 is 2 GiB, one more than a 32-bit int can hold, hence the wider type.
    fs::resize_file(file("sparse.ogg"), std::uintmax_t{2} << 30);
    EXPECT_EQ(names(), std::vector<std::string>{"Long tail"});
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("sparse.ogg is left out: not an Ogg Vorbis stream"), std::string::npos) << warnings[0];
}

// Comments longer than the bytes read (a cover picture of megabytes): the song is named by the
// comments that came before, and plays.
TEST_F(Folder, CommentsBeyondTheBytesReadNameTheSongByThoseBefore) {
    // The picture is 3 MiB of text and is given last, so the title and artist are already read
    // when the bytes run out.
    WriteOgg(file("covered.ogg"), 0.5,
             {{"TITLE", "Covered"}, {"ARTIST", "Painter"}, {"METADATA_BLOCK_PICTURE", std::string(3 << 20, 'A')}});
    EXPECT_EQ(names(), std::vector<std::string>{"Covered - Painter"});
    EXPECT_TRUE(warnings.empty());
}

// Control characters in a file's name or a title are "?" on the list, and quoted in the log.
TEST_F(Folder, ControlCharactersAreShownAsQuestionMarks) {
    WriteOgg(file("bell\a and tab\t.ogg"), 0.3);
    // Only the escape character itself is replaced; the printable "[31m" after it stays in the
    // name.
    WriteOgg(file("titled.ogg"), 0.3, {{"TITLE", "Esc\x1b[31mRed"}});
    text("broken\nline.ogg", "broken");
    EXPECT_EQ(names(), (std::vector<std::string>{"bell? and tab?", "Esc?[31mRed"}));
    ASSERT_EQ(warnings.size(), 1u);
    // The file's name holds a real line break, while the log shows a backslash and an n, which
    // keeps the warning on one line. The path is in quotes here, unlike that of a plain name.
    EXPECT_EQ(warnings[0], "songs: \"" + dir.path().string() + "/broken\\nline.ogg\" is left out: not an Ogg Vorbis stream");
}

TEST_F(Folder, APairWithABrokenTrackPlaysTheOtherAlone) {
    WriteOgg(file("a_inst.ogg"), 0.5, {{"TITLE", "Kept instrumental"}});
    text("a_voice.ogg", "broken");
    text("b_inst.ogg", "broken");
    WriteOgg(file("b_voice.ogg"), 0.5, {{"TITLE", "Kept voice"}});
    const std::vector<PlayerSong> songs = PlayerSongs::List({dir.path()});
    ASSERT_EQ(songs.size(), 2u);
    EXPECT_EQ(songs[0].name, "Kept instrumental");
    EXPECT_TRUE(songs[0].voice.empty());
    EXPECT_EQ(songs[1].name, "Kept voice");
    // A voice track left alone moves to the inst field, as a single file does, and the voice stays
    // empty.
    EXPECT_EQ(songs[1].inst, file("b_voice.ogg"));
    EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(Folder, OddFileNamesAndTitlesKeepTheirLetters) {
    WriteOgg(file("my song (live) 'final' \"mix\".ogg"), 0.3);
    // An untitled pair is named by its files without the track endings, so both files give one
    // name.
    WriteOgg(file("Пісня_inst.ogg"), 0.3);
    WriteOgg(file("Пісня_voice.ogg"), 0.3);
    WriteOgg(file("plain.ogg"), 0.3, {{"TITLE", "Ελληνικά"}, {"ARTIST", "Zoë & Łukasz"}});
    EXPECT_EQ(names(), (std::vector<std::string>{"my song (live) 'final' \"mix\"", "Ελληνικά - Zoë & Łukasz",
                                                 "Пісня"}));
}

TEST_F(Folder, AFolderOfThreeHundredSongsListsThemAll) {
    WriteOgg(file("000.ogg"), 0.2);
    for (int i = 1; i < 300; ++i) {
        char name[16];
        // Three digits with leading zeros make the text order the number order, so the untitled
        // songs run from "000" to "299".
        std::snprintf(name, sizeof name, "%03d.ogg", i);
        fs::copy_file(file("000.ogg"), file(name));
    }
    const std::vector<std::string> listed = names();
    ASSERT_EQ(listed.size(), 300u);
    EXPECT_EQ(listed.front(), "000");
    EXPECT_EQ(listed.back(), "299");
}

TEST(PlayerSongNames, TitleAndArtistOrTheFilesName) {
    EXPECT_EQ(PlayerSongs::Name("Song", "Band", "file"), "Song - Band");
    EXPECT_EQ(PlayerSongs::Name("Song", "", "file"), "Song");
    EXPECT_EQ(PlayerSongs::Name("", "Band", "file"), "file");
}

// Both shipped round scenes with two songs of the player's in the data directory.
class OwnSongsInTheList : public SceneFixture, public ::testing::WithParamInterface<const char*> {
protected:
    OwnSongsInTheList() : SceneFixture("own-songs") {}
    void SetUp() override {
        // Songs left by an earlier case would shift the ids the tests expect.
        fs::remove_all(dataDirectory() / "songs");
        fs::create_directories(dataDirectory() / "songs");
        WriteOgg(dataDirectory() / "songs" / "first_inst.ogg", 0.5, {{"TITLE", "First"}});
        WriteOgg(dataDirectory() / "songs" / "first_voice.ogg", 0.5);
        WriteOgg(dataDirectory() / "songs" / "second.ogg", 0.5);
        Load(LUMBRA_CONTENT_DIR, GetParam(), true);
        // The player's entries arrive as frames go by, so the scene is stepped before a test looks
        // for them.
        step(2);
    }
    void step(int frames) {
        for (int i = 0; i < frames; ++i) engine.Step(1.0 / 60);
    }
    void TearDown() override {
        fs::remove_all(dataDirectory() / "songs");
        SceneFixture::TearDown();
    }
    platform::ScrollList& list() { return *engine.Find("UI/HomeScreen/SongList")->GetComponent<platform::ScrollList>(); }
    // The entry, scrolled into view.
    SongItem* entry(const std::string& id) {
        platform::Transform& rows = list().transform();
        // The rows are walked as children because one outside the view is inactive. Show scrolls
        // to it and the step lets the list bring it up; an id with no row gives null.
        for (int i = 0; i < rows.childCount(); ++i)
            if (platform::GameObject& row = rows.GetChild(i)->gameObject(); row.name() == id) {
                list().Show(row);
                step(1);
                return row.GetComponent<SongItem>();
            }
        return nullptr;
    }
    platform::AudioSource& inst() {
        // The parameter is a C string, so it is wrapped to compare the text and not the pointers.
        // The controller is looked up on every call, because a test may have loaded the scene
        // again.
        return std::string(GetParam()) == "Round" ? *GameControllerLumbra::Instance->instAudioSource
                                                  : *GameControllerLumbra2p::Instance->instAudioSource;
    }
    platform::AudioSource& voice() {
        return std::string(GetParam()) == "Round" ? *GameControllerLumbra::Instance->voiceAudioSource
                                                  : *GameControllerLumbra2p::Instance->voiceAudioSource;
    }
};

TEST_P(OwnSongsInTheList, FollowTheShippedSongsFreeWithTheNextIds) {
    // Children count from 0, so this is the fourth row, the first after the shipped "01" to "03".
    // It is checked before entry() scrolls and changes which rows are active.
    EXPECT_EQ(list().transform().GetChild(3)->gameObject().name(), "04");
    EXPECT_FALSE(list().transform().GetChild(3)->gameObject().activeSelf()) << "below the list's three rows";
    ASSERT_NE(entry("03"), nullptr);
    SongItem* first = entry("04");
    SongItem* second = entry("05");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->Name->text(), "First");
    EXPECT_EQ(first->ID->text(), "04");
    EXPECT_EQ(second->Name->text(), "second");
    EXPECT_TRUE(first->Play->gameObject().activeSelf());
    // A free song shows the Play button and hides the one for ads.
    EXPECT_FALSE(first->AdsToPlay->gameObject().activeSelf());
    EXPECT_EQ(entry("06"), nullptr);
}

// A pair hands both its tracks to the round; a single file leaves the voice track silent.
TEST_P(OwnSongsInTheList, PickingASongHandsItsTracksToTheRound) {
    struct Pick {
        const char* entry;
        std::optional<std::string> inst, voice;  // the clips' names; none for no clip
    };
    const auto played = [](platform::AudioSource& source) {
        // A source without a clip gives no value, which keeps a silent voice track apart from a
        // clip with any name.
        return source.clip() ? std::optional<std::string>(source.clip()->name()) : std::nullopt;
    };
    for (const Pick& pick : {Pick{"04", "first_inst", "first_voice"}, Pick{"05", "second", std::nullopt}}) {
        SCOPED_TRACE(pick.entry);
        // A fresh scene for each pick keeps the tracks of the first from being taken for those of
        // the second.
        Load(LUMBRA_CONTENT_DIR, GetParam(), true);
        step(2);
        SongItem* item = entry(pick.entry);
        ASSERT_NE(item, nullptr);
        platform::Pointer::Click(item->Play->gameObject());
        EXPECT_EQ(played(inst()), pick.inst);
        EXPECT_EQ(played(voice()), pick.voice);
    }
}

// A long song of the player's streams as the shipped songs do, so an hour of it is never decoded whole.
TEST_P(OwnSongsInTheList, ALongSongStreamsWhilePlaying) {
    // Twice the limit puts the song clearly on the streaming side.
    WriteOgg(dataDirectory() / "songs" / "long.ogg", 2 * platform::AudioClip::kStreamAboveSeconds);
    Load(LUMBRA_CONTENT_DIR, GetParam(), true);
    step(2);
    // "long" sorts between "First" and "second", so it takes 05 and moves "second" on to 06.
    SongItem* item = entry("05");
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->Name->text(), "long");
    platform::Pointer::Click(item->Play->gameObject());
    ASSERT_NE(inst().clip(), nullptr);
    EXPECT_TRUE(inst().clip()->streamed());
}

// Hundreds of songs come a few a frame: the list is there at once and fills in as the frames go.
TEST_P(OwnSongsInTheList, HundredsOfSongsComeAFewAFrame) {
    const fs::path folder = dataDirectory() / "songs";
    // Starting at 1000 gives every name four digits, so they sort from "many 1000" to "many 1299".
    for (int i = 0; i < 300; ++i)
        fs::copy_file(folder / "second.ogg", folder / ("many " + std::to_string(1000 + i) + ".ogg"));
    // No frame is stepped between the load and the count below, or the total would come out short.
    Load(LUMBRA_CONTENT_DIR, GetParam(), true);
    auto& songs = *engine.Find("UI/HomeScreen/SongList")->GetComponent<PlayerSongList>();
    step(1);
    EXPECT_FALSE(songs.complete());
    EXPECT_TRUE(engine.Find("UI/HomeScreen/SongList/01"));
    // The count starts at 1 for the step already taken; the limit of 1000 ends the loop if the
    // list never completes.
    int frames = 1;
    for (; !songs.complete() && frames < 1000; ++frames) step(1);
    constexpr int count = 302;  // the pair, the three hundred and "second"
    // This division rounds up, as the last frame may add fewer songs. At 4 a frame, for instance,
    // 302 songs would take 305 / 4 = 76 frames.
    EXPECT_EQ(frames, (count + PlayerSongList::kSongsPerFrame - 1) / PlayerSongList::kSongsPerFrame);
    step(1);
    // Three shipped songs and 302 of the player's end at 305. "First" is 04, the copies run from
    // 05 to 304, and "second" sorts last; ids past 99 simply grow to three digits.
    ASSERT_NE(entry("305"), nullptr);
    EXPECT_EQ(entry("305")->Name->text(), "second");
    EXPECT_EQ(entry("304")->Name->text(), "many 1299");
    EXPECT_EQ(entry("306"), nullptr);
}

// Every test of the fixture runs once for each scene, and the name given here is also what inst()
// and voice() use to choose the controller.
INSTANTIATE_TEST_SUITE_P(Rounds, OwnSongsInTheList, ::testing::Values("Round", "Round2p"));

}  // namespace
