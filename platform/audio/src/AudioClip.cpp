/*
 * Decides what a voice gets for a clip: whole samples, a stream or a bare length. The answer
 * starts from the file's header, read once on the main thread, and decoding follows only where the
 * header does not settle it. Clip, streaming jobs and null-backend voices share one State, whose
 * mutex guards the samples and the decode error. Whichever thread stores samples first wins, and
 * they are not replaced. A decode that fails on the streaming thread leaves its reason there for
 * the main thread to log.
 */
#include "platform/audio/AudioClip.h"

#include <mutex>
#include <utility>
#include <optional>
#include <unordered_map>

#include "ClipHeader.h"
#include "ClipOpening.h"
#include "ClipStream.h"
#include "TimeStretch.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/resources/RemoteFiles.h"
#include "platform/resources/Resources.h"

namespace platform {

// Shared with the streaming thread's jobs, so a clip may go while one of them runs.
struct AudioClip::State : PcmSource {
    // Where the build cannot stretch, the tempo becomes 1, so the clip counts as a plain one
    // everywhere below and may be streamed.
    State(std::filesystem::path f, double t) : file(std::move(f)), tempo(TimeStretch::Available() ? t : 1) {}

    std::shared_ptr<const PcmBuffer> Decode() override { return pcm(&DecodeClip); }

    // Main thread.
    const ClipHeader& header() {
        // A failed read is kept as well, so a broken file is read and logged once per State.
        if (!header_) {
            header_ = ReadClipHeader(file);
            if (!header_->error.empty()) report(header_->error);
        }
        return *header_;
    }
    bool streamed() {
        const ClipHeader& h = header();
        // The limit is 10 * 48000 = 480000 frames; a clip of exactly that length is still decoded
        // whole.
        return tempo == 1 && h.error.empty() && h.ogg && h.frames > static_cast<std::int64_t>(kStreamAboveSeconds * kSampleRate);
    }
    const std::shared_ptr<ClipOpening>& opening() {
        if (!opening_) opening_ = std::make_shared<ClipOpening>(file, header().frames);
        return opening_;
    }
    void report(const std::string& reason) const {
        Log::Error("audio: cannot read clip " + file.string() + ": " + reason);
    }

    // Any thread; `decode` is the main thread's AudioSystem::Decode or the streaming thread's
    // DecodeClip.
    const std::shared_ptr<const PcmBuffer>& pcm(DecodedClip (*decode)(const std::filesystem::path&)) {
        // Held through the decode, so a second caller waits for the result instead of decoding
        // again. Null pcm_ means not tried yet; an empty buffer means failed, and is not retried.
        std::lock_guard lock(mutex);
        if (pcm_) return pcm_;
        DecodedClip decoded = decode(file);
        if (decoded.pcm && tempo != 1) decoded.pcm = TimeStretch::Whole(std::move(decoded.pcm), tempo);
        if (decoded.pcm) {
            pcm_ = std::move(decoded.pcm);
        } else {
            error = decoded.error;
            pcm_ = std::make_shared<const PcmBuffer>();
        }
        return pcm_;
    }

    // The streaming thread's stretch, a piece a job; the samples are kept unless the main thread
    // has made them meanwhile.
    static void stretchOn(std::shared_ptr<State> state) {
        // Decoded without the lock, so ready() can ask meanwhile without waiting.
        DecodedClip decoded = DecodeClip(state->file);
        if (!decoded.pcm) {
            std::lock_guard lock(state->mutex);
            if (!state->pcm_) {
                state->error = decoded.error;
                state->pcm_ = std::make_shared<const PcmBuffer>();
            }
            return;
        }
        auto stretch = std::make_shared<TimeStretch>(std::move(decoded.pcm), state->tempo);
        // One piece a job lets the streamer serve playing streams between pieces.
        AudioSystem::streamer().Post([state, stretch] { stretchPiece(state, stretch); });
    }
    static void stretchPiece(const std::shared_ptr<State>& state, const std::shared_ptr<TimeStretch>& stretch) {
        if (!stretch->Step()) {
            AudioSystem::streamer().Post([state, stretch] { stretchPiece(state, stretch); });
            return;
        }
        std::lock_guard lock(state->mutex);
        if (!state->pcm_) state->pcm_ = stretch->Take();
    }
    // True after a failed decode too, so that nobody waits for samples that will not come.
    bool decoded() {
        std::lock_guard lock(mutex);
        return pcm_ != nullptr;
    }

    const std::filesystem::path file;
    const double tempo;
    std::mutex mutex;
    std::string error;  // why a decode failed, until the main thread logs it
    bool openingReported = false;
    bool prepared = false;  // main thread

private:
    // header_ and opening_ are touched by the main thread only and have no lock; pcm_ needs the
    // mutex.
    std::optional<ClipHeader> header_;
    std::shared_ptr<ClipOpening> opening_;
    std::shared_ptr<const PcmBuffer> pcm_;
};

AudioClip::AudioClip(std::string path, std::filesystem::path file, double tempo)
    : path_(std::move(path)),
      name_(std::filesystem::path(path_).stem().string()),
      state_(std::make_shared<State>(std::move(file), tempo)) {}

// The tempo counts from the file's own speed: Stretched(2) of a clip at 0.5 plays at 2, not 1.
// Each call makes a new State, which decodes anew.
std::shared_ptr<AudioClip> AudioClip::Stretched(double tempo) const {
    return std::make_shared<AudioClip>(path_, state_->file, tempo);
}

bool AudioClip::CanStretch() {
    return TimeStretch::Available();
}

double AudioClip::tempo() const {
    return state_->tempo;
}

bool AudioClip::ready() const {
    // Nothing here starts the stretch; that takes Prepare or a call that needs the samples.
    if (state_->tempo == 1 || AudioSystem::output() != AudioOutput::Device) return true;
    return !state_->header().error.empty() || state_->decoded();
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    // Weak, so that a song's samples go with the last scene that refers to it.
    static std::unordered_map<std::string, std::weak_ptr<AudioClip>> loaded;
    const std::filesystem::path file = Resources::Path(path);
    // Normalized, so "a/../b.ogg" and "b.ogg" share one clip, which keeps the path it was first
    // loaded by.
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
    if (!state_->header().error.empty()) return 0;
    if (streamed()) return static_cast<std::size_t>(state_->header().frames);
    // Spares a stretched clip the decode; without a known length it falls through and decodes
    // here.
    if (state_->tempo != 1 && state_->header().lengthKnown())
        return static_cast<std::size_t>(TimeStretch::FramesAt(state_->header().frames, state_->tempo));
    return pcm()->frames();
}

bool AudioClip::streamed() const {
    return state_->streamed();
}

const std::shared_ptr<const PcmBuffer>& AudioClip::pcm() const {
    const std::shared_ptr<const PcmBuffer>& pcm = state_->pcm(&AudioSystem::Decode);
    // State::pcm has released the mutex by now, so it can be taken again. Clearing the error as it
    // is logged keeps it to one line, even when a streaming job left it.
    std::lock_guard lock(state_->mutex);
    if (!state_->error.empty()) state_->report(std::exchange(state_->error, {}));
    return pcm;
}

VoiceSound AudioClip::Sound() const {
    const ClipHeader& header = state_->header();
    if (!header.error.empty()) return {};
    // The State itself goes along as the source to decode from, should the voice be rendered.
    if (AudioSystem::output() == AudioOutput::Null && header.lengthKnown())
        return {.frames = static_cast<double>(TimeStretch::FramesAt(header.frames, state_->tempo)), .later = state_};
    if (!streamed()) return VoiceSound::Of(pcm());
    const std::shared_ptr<ClipOpening>& opening = state_->opening();
    // A file that breaks in its first moments plays nothing, as one that cannot be read at all.
    if (!opening->error().empty()) {
        if (!std::exchange(state_->openingReported, true)) state_->report(opening->error());
        return {};
    }
    // Every play gets its own stream over the shared opening. The streamer does not keep it alive;
    // the returned sound does.
    auto stream = std::make_shared<ClipStream>(opening, 0.0);
    AudioSystem::streamer().Add(stream);
    return {.stream = stream, .frames = static_cast<double>(opening->frames())};
}

void AudioClip::Prepare() const {
    // A song a browser page has yet to fetch is read once fetched.
    if (!RemoteFiles::Missing({path_}).empty()) return;
    if (!state_->header().error.empty()) return;
    // The device test comes first, so a call on the null backend does not use up the flag.
    if (AudioSystem::output() != AudioOutput::Device || std::exchange(state_->prepared, true)) return;
    if (streamed()) {
        AudioSystem::streamer().Post([opening = state_->opening()] { opening->samples(); });
        return;
    }
    if (state_->tempo != 1) {
        AudioSystem::streamer().Post([state = state_] { State::stretchOn(state); });
        return;
    }
    // The job holds the State, not the clip, which may be gone before it runs.
    AudioSystem::streamer().Post([state = state_] { state->pcm(&DecodeClip); });
}

}  // namespace platform
