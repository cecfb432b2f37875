#pragma once
// A sound asset: an OGG or WAV file, decoded into the mixer's format the first time it is
// needed. A file that cannot be read gives one error line naming it and a clip of no length,
// which plays nothing.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/PcmBuffer.h"

namespace platform {

class AudioClip {
public:
    // `path` is how the clip is known (relative to the content dir), `file` where it is read.
    AudioClip(std::string path, std::filesystem::path file);
    // The clip at `path` under the content dir, shared by everything that loads that path.
    static std::shared_ptr<AudioClip> Load(const std::string& path);

    // The file name without its extension.
    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }

    // Seconds at normal pitch; 0 for a file that cannot be read.
    double length() const;
    // Length in frames.
    std::size_t samples() const;
    int frequency() const { return kSampleRate; }
    int channels() const { return kChannels; }

    const std::shared_ptr<const PcmBuffer>& pcm() const;
    // Readies the clip while a scene loads: a short one (a sound effect, whose file is at most
    // kPreparedFileSize) is decoded now, so that its first play does not wait for it; a long
    // one (a song) is left to its first play. A file that cannot be read is reported now.
    void Prepare() const;
    static constexpr std::uintmax_t kPreparedFileSize = 256 * 1024;

private:
    std::string path_;
    std::string name_;
    std::filesystem::path file_;
    mutable std::shared_ptr<const PcmBuffer> pcm_;
};

}  // namespace platform
