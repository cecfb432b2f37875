/*
 * Shares clips by file and decodes each on first need. length and samples both go through pcm, so
 * asking for either may decode the whole file.
 */
#include "platform/audio/AudioClip.h"

#include <unordered_map>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace platform {

// name_ is built from path_, which works because path_ is declared first.
AudioClip::AudioClip(std::string path, std::filesystem::path file)
    : path_(std::move(path)), name_(std::filesystem::path(path_).stem().string()), file_(std::move(file)) {}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    // Weak, so that a song's samples go with the last scene that refers to it.
    static std::unordered_map<std::string, std::weak_ptr<AudioClip>> loaded;
    const std::filesystem::path file = Resources::Path(path);
    // Keyed by the normalised file path, so "a/../b.ogg" and "b.ogg" share one clip, which keeps
    // the path it was first loaded by.
    std::weak_ptr<AudioClip>& entry = loaded[file.lexically_normal().string()];
    if (auto clip = entry.lock()) return clip;
    auto clip = std::make_shared<AudioClip>(path, file);
    entry = clip;
    return clip;
}

double AudioClip::length() const {
    return static_cast<double>(samples()) / kSampleRate;
}

std::size_t AudioClip::samples() const {
    return pcm()->frames();
}

const std::shared_ptr<const PcmBuffer>& AudioClip::pcm() const {
    if (pcm_) return pcm_;
    DecodedClip decoded = AudioSystem::Decode(file_);
    if (decoded.pcm) {
        pcm_ = std::move(decoded.pcm);
    } else {
        Log::Error("audio: cannot read clip " + file_.string() + ": " + decoded.error);
        // An empty buffer is kept as the result, so a failed file is neither retried nor logged
        // again.
        pcm_ = std::make_shared<const PcmBuffer>();
    }
    return pcm_;
}

void AudioClip::Prepare() const {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file_, error);
    // A file whose size cannot be read also goes to pcm, which reports it.
    if (error || size <= kPreparedFileSize) pcm();
}

}  // namespace platform
