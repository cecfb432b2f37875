#pragma once
// One entry of the single-player song list: its two tracks, its id and title. An unlocked entry
// plays the song; a locked one offers a rewarded video that unlocks it for good. Its `Best`
// label shows the player's best on the song, from the player's progress, whenever the list
// comes into view.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/input/ButtonNavigation.h"
#include "platform/reflect/Fields.h"
#include "platform/resources/RemoteFiles.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class RoundScreens;

class SongItem : public platform::Behaviour {
public:
    std::shared_ptr<platform::AudioClip> instClip;
    std::shared_ptr<platform::AudioClip> voiceClip;
    std::string iD;
    std::string nameSong;
    bool isLock = true;
    platform::Ref<platform::Text> ID;
    platform::Ref<platform::Text> Name;
    platform::Ref<platform::Button> Play;
    platform::Ref<platform::Button> AdsToPlay;
    platform::Ref<platform::Text> Best;
    // How the player's progress knows the song: the id for a shipped song (when empty), else
    // see OwnSongKey.
    std::string songKey;
    // A player's own song reads its tracks from these files (the voice's may be empty), made
    // into clips only when the song is picked: a list of thousands holds no clips.
    std::string instFile;
    std::string voiceFile;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("instClip", &SongItem::instClip), field("voiceClip", &SongItem::voiceClip),
                      field("iD", &SongItem::iD), field("nameSong", &SongItem::nameSong),
                      field("isLock", &SongItem::isLock), method("OnClick_Play", &SongItem::OnClick_Play),
                      method("OnClick_AdsToPlay", &SongItem::OnClick_AdsToPlay),
                      method("ViewAdsSuccess", &SongItem::ViewAdsSuccess));
    }

    void Start() override;
    void OnEnable() override;
    // The whole name, set smaller to fit, while the keys' or a pad's focus is on the entry; one
    // line cut short with "…" otherwise.
    void LateUpdate() override;
    void OnClick_Play();
    void OnClick_AdsToPlay();
    void ViewAdsSuccess();

protected:
    // Finds the labels and buttons among the entry's children, fills the labels, and shows the
    // button that fits the lock, bound to its handler.
    void setUp();
    // Puts a message up over the song list.
    void say(const std::string& text);
    // The screen controller of the live round, which this entry starts.
    RoundScreens& screens() const;
    // The mode of that round in the player's progress.
    virtual const char* mode() const { return "1p"; }

private:
    void showBest();
    // The entry's tracks as the content names them.
    std::vector<std::string> tracks() const;
    void startSong();
    // In a browser page, a song not yet fetched: fetched with its progress shown over the list,
    // then started, unless another entry was picked meanwhile (`pick` is no longer the last).
    platform::Routine fetchThenStart(std::shared_ptr<const platform::FileFetch> fetch, int pick);
    platform::Ref<platform::ButtonNavigation> navigation_;
    // Counts the picks of every entry: only the last one picked starts.
    static inline int lastPick = 0;
};
