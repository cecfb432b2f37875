/*
 * Takes a song entry from its labels to the start of a round. Setup shows either the play or the
 * video button; a pick gathers the track paths, then starts the song, asks for the network, or
 * polls a fetch in a coroutine first. A completed video records the unlock, reruns the setup and
 * continues as a pick. The pick counter is shared by all entries, so a newer pick makes an older
 * fetch give up its start.
 */
#include "game/flow/SongItem.h"

#include <algorithm>

#include "Tovi/ads/AdAssignment.h"
#include "game/flow/Notice.h"
#include "game/flow/SongUnlocks.h"
#include "game/progress/PlayerProgress.h"
#include "game/shared/RoundScreens.h"

namespace {

// By name: the focus marker of the keys and pads may sit among the entry's children.
template <class T>
platform::Ref<T> childComponent(platform::Transform& entry, std::string_view name) {
    platform::Transform* child = entry.Find(name);
    return child ? child->gameObject().GetComponent<T>() : nullptr;
}

// Files not yet fetched that the browser's cache does not hold either, with no network to fetch them.
bool needsNetwork(const std::vector<std::string>& missing) {
    // One file that is not at hand is enough: offline, with two files missing and one of them
    // cached, this is true. With nothing missing it is false.
    return !missing.empty() && !platform::RemoteFiles::Online() &&
           !std::ranges::all_of(missing, [](const std::string& f) { return platform::RemoteFiles::AtHand(f); });
}

}  // namespace

void SongItem::Start() {
    setUp();
}

void SongItem::setUp() {
    ID = childComponent<platform::Text>(transform(), "ID");
    Name = childComponent<platform::Text>(transform(), "Name");
    Play = childComponent<platform::Button>(transform(), "Play");
    AdsToPlay = childComponent<platform::Button>(transform(), "AdsToPlay");
    Best = childComponent<platform::Text>(transform(), "Best");
    ID->text(iD);
    Name->text(nameSong);
    showBest();
    // The lock only ever goes from true to false here; an entry that is already free does not
    // consult the saved unlocks.
    if (isLock) isLock = !SongUnlocks::IsUnlocked(iD);
    platform::Ref<SongItem> self = this;
    // Only the button being shown gets a listener, so a rerun that finds the song newly unlocked
    // gives Play its first one.
    if (!isLock) {
        AdsToPlay->gameObject().SetActive(false);
        Play->gameObject().SetActive(true);
        Play->onClick().AddListener([self] {
            if (self) self->OnClick_Play();
        });
    } else {
        Play->gameObject().SetActive(false);
        AdsToPlay->gameObject().SetActive(true);
        AdsToPlay->onClick().AddListener([self] {
            if (self) self->OnClick_AdsToPlay();
        });
    }
}

void SongItem::OnEnable() {
    showBest();
}

void SongItem::showBest() {
    // Best is null until setUp has found it, so enabling the entry before then changes nothing;
    // setUp shows the best itself.
    if (!Best) return;
    if (needsNetwork(platform::RemoteFiles::Missing(tracks()))) {
        Best->text("Needs the network");
        return;
    }
    Best->text(BestText(PlayerProgress::instance(), songKey.empty() ? iD : songKey, mode()));
}

void SongItem::LateUpdate() {
    if (!Name) return;
    for (platform::Transform* at = transform().parent(); at && !navigation_; at = at->parent())
        navigation_ = at->gameObject().GetComponent<platform::ButtonNavigation>();
    const platform::Button* focused = navigation_ ? navigation_->focused().get() : nullptr;
    // Without the test for a focus, a null focus would match a button that has not been found yet.
    const bool ours = focused && (focused == Play.get() || focused == AdsToPlay.get());
    Name->overflow(ours ? platform::TextOverflow::Shrink : platform::TextOverflow::Ellipsis);
}

void SongItem::OnClick_Play() {
    if (Notice* notice = Notice::Of(*screens().homeScreen)) notice->Hide();
    // Counted before the branches below, so that even a pick that starts at once or lacks the
    // network cancels an older fetch.
    const int pick = ++lastPick;
    const std::vector<std::string> files = tracks();
    const std::vector<std::string> missing = platform::RemoteFiles::Missing(files);
    if (missing.empty()) {
        startSong();
        return;
    }
    if (needsNetwork(missing)) {
        say(nameSong + " needs the network: connect, then tap Play again");
        return;
    }
    StartCoroutine(fetchThenStart(platform::RemoteFiles::Fetch(files), pick));
}

std::vector<std::string> SongItem::tracks() const {
    std::vector<std::string> files;
    // File paths take precedence over clips, so an own song gives the same list before and after
    // its clips are made.
    if (!instFile.empty()) {
        for (const std::string* file : {&instFile, &voiceFile})
            if (!file->empty()) files.push_back(*file);
        return files;
    }
    for (const auto* clip : {instClip.get(), voiceClip.get()})
        if (clip) files.push_back(clip->path());
    return files;
}

void SongItem::startSong() {
    // Clips are made on the first start and reused after that; an empty voice file leaves
    // voiceClip null.
    if (!instFile.empty() && !instClip) {
        auto clipOf = [](const std::string& file) {
            return file.empty() ? nullptr : std::make_shared<platform::AudioClip>(file, file);
        };
        instClip = clipOf(instFile);
        voiceClip = clipOf(voiceFile);
    }
    RoundScreens& round = screens();
    round.pickedSong = {songKey.empty() ? iD : songKey, nameSong};
    round.StartSong(instClip, voiceClip);
}

platform::Routine SongItem::fetchThenStart(std::shared_ptr<const platform::FileFetch> fetch, int pick) {
    constexpr int kBar = 10;
    while (!fetch->done()) {
        if (pick != lastPick) co_return;
        // The cast rounds down: progress 0.37 gives 3 filled and 7 empty squares, and the bar is
        // full only at 1.0.
        const int filled = static_cast<int>(fetch->progress() * kBar);
        std::string bar;
        for (int i = 0; i < kBar; ++i) bar += i < filled ? "\u25a0" : "\u25a1";
        say("Loading " + nameSong + "\n" + bar);
        co_await platform::WaitForSecondsRealtime{0.05f};
    }
    // Checked again because another entry may have been picked during the last wait, after which
    // the loop ends without its own check.
    if (pick != lastPick) co_return;
    if (fetch->failed()) {
        say(nameSong + " could not be loaded: check the network, then tap Play again");
        co_return;
    }
    if (Notice* notice = Notice::Of(*screens().homeScreen)) notice->Hide();
    startSong();
}

void SongItem::say(const std::string& text) {
    if (Notice* notice = Notice::Of(*screens().homeScreen)) notice->Show(text);
}

RoundScreens& SongItem::screens() const {
    return *RoundScreens::Instance;
}

void SongItem::OnClick_AdsToPlay() {
    platform::Ref<SongItem> self = this;
    const bool shown = AdAssignment::ForceShowAds(
        [self] {
            if (self) self->ViewAdsSuccess();
        },
        [self] {
            if (self) self->say("Watch the video to the end to unlock the song");
        },
        "unlock " + nameSong);
    if (!shown) say("No video is available right now, try again in a moment");
}

void SongItem::ViewAdsSuccess() {
    // The unlock comes first because setUp asks for it. The message about saving comes last, since
    // OnClick_Play hides the notice that is up.
    const bool saved = SongUnlocks::Unlock(iD);
    setUp();
    OnClick_Play();
    if (!saved && SongUnlocks::FirstUnsaved())
        say(nameSong + " is unlocked, but the unlock could not be saved yet: the game tries again");
}
