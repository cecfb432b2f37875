#pragma once
// A sound asset: an OGG or WAV file. Nothing is read until the clip is needed. A short clip (a
// sound effect) is decoded whole into the mixer's format the first time it is needed and kept;
// a long one (a song: an OGG over kStreamAboveSeconds) is streamed, decoded a piece at a time
// as each voice plays it, and its length comes from its headers. On the null backend nothing
// is decoded at all: a voice there needs only the length. A file that cannot be read gives one
// error line naming it and a clip of no length, which plays nothing.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/PcmBuffer.h"
#include "platform/audio/VoiceSound.h"

namespace platform {

class AudioClip {
public:
    // OGG clips longer than this are streamed.
    static constexpr double kStreamAboveSeconds = 10;

    // `path` is how the clip is known (relative to the content dir), `file` where it is read;
    // `tempo` other than 1 plays it that many times as fast with its pitch kept (see Stretched).
    AudioClip(std::string path, std::filesystem::path file, double tempo = 1);
    // The clip at `path` under the content dir, shared by everything that loads that path.
    static std::shared_ptr<AudioClip> Load(const std::string& path);

    // The file name without its extension.
    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }

    // Seconds at normal pitch; 0 for a file that cannot be read.
    double length() const;
    // Length in frames: a short clip's decoded frames, a streamed clip's from its headers.
    std::size_t samples() const;
    int frequency() const { return kSampleRate; }
    int channels() const { return kChannels; }
    bool streamed() const;

    // The whole clip decoded (a streamed one too, when asked); empty when it cannot be read.
    const std::shared_ptr<const PcmBuffer>& pcm() const;
    // What a voice plays on the backend in use: the decoded samples, a new stream, or just the
    // length on the null backend. No frames when the clip cannot be played.
    VoiceSound Sound() const;
    // The same sound played `tempo` times as fast (0.5 for half speed) with its pitch kept: a
    // clip of its own, decoded whole and stretched, never streamed, FramesAt(samples, tempo)
    // long. On a device it is stretched on the streaming thread a piece at a time once prepared
    // (see Prepare and ready). Where the build cannot stretch (CanStretch) it is this sound as it is.
    std::shared_ptr<AudioClip> Stretched(double tempo) const;
    static bool CanStretch();
    double tempo() const;
    // Whether a voice could start the clip now without waiting for its samples: false only for
    // a stretched clip on a device until its stretch is done.
    bool ready() const;

    // Readies the clip while a scene loads: reads its headers, so that a file that cannot be
    // read is reported now; on a device, decodes a short clip or a streamed clip's opening on
    // the streaming thread, so that its first play does not wait for it.
    void Prepare() const;

private:
    struct State;

    std::string path_;
    std::string name_;
    std::shared_ptr<State> state_;
};

}  // namespace platform
