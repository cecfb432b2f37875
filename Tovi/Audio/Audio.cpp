/*
 * Keeps two audio channels alive across scenes and sets their mute from two persisted switches.
 * OnInitialized builds both channels before it applies the switches, because the Load methods
 * dereference them. A toggle goes through its Change method, which writes the record, asks for a
 * save and then reloads, so mute and listeners follow the stored value.
 */
#include "Tovi/Audio/Audio.h"

#include "Tovi/storage/RecordJson.h"
#include "Tovi/util/String.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace Tovi {

template struct RecordJson<Audio::Data>;

namespace {

platform::AudioSource& channel(const char* name, const AudioSetting& setting) {
    platform::GameObject& object = platform::GameObject::Create(name);
    auto* source = object.AddComponent<platform::AudioSource>();
    setting.ApplyTo(*source);
    return *source;
}

}  // namespace

void Audio::OnInitialized() {
    ScriptableSingleton<Audio>::OnInitialized();
    soundEffect = &channel("SOUND EFFECT", soundSetting);
    backgroundMusic = &channel("BACKGROUND MUSIC", musicSetting);
    // A scene load destroys ordinary objects, which would leave the static channel references
    // without a source.
    platform::DontDestroyOnLoad(backgroundMusic->gameObject());
    platform::DontDestroyOnLoad(soundEffect->gameObject());
    // Every scene opens with the remembered switches, whether or not it has a switch of its own.
    LoadSoundState();
    LoadMusicState();
}

void Audio::Play(AudioList key, float volume) {
    const Audio& audio = *instance();
    for (const AudioInfo& entry : audio.audioList) {
        // The first entry with the key wins, so a later duplicate never plays; a key without an
        // entry ends the loop in silence.
        if (entry.key != key) continue;
        soundEffect->PlayOneShot(entry.clip, volume);
        return;
    }
}

void Audio::LoadSoundState() {
    const bool enabled = Data::instance().enableSound;
    soundEffect->mute(!enabled);
    if (onSoundStateChanged.count() > 0) onSoundStateChanged.Invoke(enabled);
}

void Audio::LoadMusicState() {
    const bool enabled = Data::instance().enableMusic;
    backgroundMusic->mute(!enabled);
    if (onMusicStateChanged.count() > 0) onMusicStateChanged.Invoke(enabled);
}

void Audio::ChangeSound(bool enabled) {
    Data::instance().enableSound = enabled;
    Data::SaveSoon();
    LoadSoundState();
}

void Audio::ChangeMusic(bool enabled) {
    Data::instance().enableMusic = enabled;
    Data::SaveSoon();
    LoadMusicState();
}

void Audio::ToggleSound() {
    ChangeSound(!Data::instance().enableSound);
}

void Audio::ToggleMusic() {
    ChangeMusic(!Data::instance().enableMusic);
}

std::string Audio::GetKey(const std::string& input) {
    return String::toKey(input);
}

}  // namespace Tovi
