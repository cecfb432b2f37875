#pragma once
// The sound-effect and music manager: plays short sounds by key on its sound-effect channel,
// owns the music channel, and remembers the sound and music switches in a persisted record,
// announcing every change to the listener components that follow them.
#include <string>
#include <string_view>
#include <vector>

#include "Tovi/Audio/AudioInfo.h"
#include "Tovi/Audio/AudioList.h"
#include "Tovi/Audio/AudioSetting.h"
#include "Tovi/core/Multicast.h"
#include "Tovi/core/ScriptableSingleton.h"
#include "Tovi/storage/Serializable.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"

namespace Tovi {

class Audio : public ScriptableSingleton<Audio> {
public:
    // The remembered switches; written back with every open record on quit (and on pause when
    // the storage settings ask for it).
    class Data : public Serializable<Data> {
    public:
        static constexpr std::string_view storageName = "Tovi.Audio+Data";
        bool enableMusic = true;
        bool enableSound = true;

        static auto fieldList() {
            using namespace platform::reflect;
            return fields(field("enableMusic", &Data::enableMusic), field("enableSound", &Data::enableSound));
        }
    };

    static constexpr std::string_view defaultResourcePath = "Assets/Tovi/Audio/Resources/";

    std::vector<AudioInfo> audioList;
    AudioSetting soundSetting;
    AudioSetting musicSetting;

    static inline platform::Ref<platform::AudioSource> soundEffect;
    static inline platform::Ref<platform::AudioSource> backgroundMusic;
    static inline Multicast<bool> onSoundStateChanged;
    static inline Multicast<bool> onMusicStateChanged;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("audioList", &Audio::audioList), field("soundSetting", &Audio::soundSetting),
                      field("musicSetting", &Audio::musicSetting));
    }

    static void Play(AudioList key, float volume = 1.0f);
    static std::string GetKey(const std::string& input);

    void LoadSoundState();
    void LoadMusicState();
    void ChangeSound(bool enabled);
    void ChangeMusic(bool enabled);
    void ToggleSound();
    void ToggleMusic();

    void OnInitialized() override;
};

}  // namespace Tovi
