#include "Tovi/Audio/Audio.h"

#include <cctype>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace Tovi {
namespace {

platform::AudioSource& channel(const char* name, const AudioSetting& setting) {
    platform::GameObject& object = platform::GameObject::Create(name);
    auto* source = object.AddComponent<platform::AudioSource>();
    setting.ApplyTo(*source);
    return *source;
}

bool isAsciiLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

void Audio::OnInitialized() {
    ScriptableSingleton<Audio>::OnInitialized();
    soundEffect = &channel("SOUND EFFECT", soundSetting);
    backgroundMusic = &channel("BACKGROUND MUSIC", musicSetting);
    platform::DontDestroyOnLoad(backgroundMusic->gameObject());
    platform::DontDestroyOnLoad(soundEffect->gameObject());
    // Every scene opens with the remembered switches, whether or not it has a switch of its own.
    LoadSoundState();
    LoadMusicState();
}

void Audio::Play(AudioList key, float volume) {
    const Audio& audio = *instance();
    for (const AudioInfo& entry : audio.audioList) {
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
    LoadSoundState();
}

void Audio::ChangeMusic(bool enabled) {
    Data::instance().enableMusic = enabled;
    LoadMusicState();
}

void Audio::ToggleSound() {
    ChangeSound(!Data::instance().enableSound);
}

void Audio::ToggleMusic() {
    ChangeMusic(!Data::instance().enableMusic);
}

// Keeps ASCII letters, digits and spaces, drops an 's' right after an apostrophe or a double
// quote, removes the spaces, and marks a key that begins with a digit with '_'.
std::string Audio::GetKey(const std::string& input) {
    std::string out;
    for (size_t i = 0; i < input.size(); ++i) {
        const char c = input[i];
        const bool afterQuote = i > 0 && (input[i - 1] == '\'' || input[i - 1] == '"');
        if ((c == 's' || c == 'S') && afterQuote) continue;
        if (isAsciiLetterOrDigit(c)) out += c;
    }
    const bool startsWithDigit = !input.empty() && std::isdigit(static_cast<unsigned char>(input[0]));
    return startsWithDigit ? "_" + out : out;
}

}  // namespace Tovi
