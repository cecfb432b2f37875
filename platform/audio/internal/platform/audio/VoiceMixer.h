#pragma once
// The voices that are playing, mixed sample by sample. The main thread queues commands during
// a frame and commits them together: everything a frame started, paused or resumed takes
// effect on the same sample. The output side (the device's audio thread, or the null backend
// on the main thread) renders or skips whole buffers between commits; what it renders has been
// through the limiter (Limiter.h), so no sample reaches full scale.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/audio/Limiter.h"
#include "platform/audio/PcmBuffer.h"
#include "platform/audio/VoiceParams.h"
#include "platform/audio/VoiceSound.h"

namespace platform {

struct VoiceState {
    bool playing = false;  // started and neither stopped nor ended; true while paused
    bool paused = false;
    double frame = 0;  // playback position in frames of the clip
};

class VoiceMixer {
public:
    // Main thread. Commands take effect at the next Commit; state() answers for them at once.
    // A sound of no frames makes no voice.
    VoiceId Play(VoiceSound sound, const VoiceParams& params, double frame = 0);
    VoiceId Play(std::shared_ptr<const PcmBuffer> pcm, const VoiceParams& params, double frame = 0) {
        return Play(VoiceSound::Of(std::move(pcm)), params, frame);
    }
    void Pause(VoiceId id);
    void Resume(VoiceId id);
    void Stop(VoiceId id);
    void Seek(VoiceId id, double frame);
    void Set(VoiceId id, const VoiceParams& params);
    VoiceState state(VoiceId id) const;

    void Commit();
    // Whether a commit since the last call moved a streamed voice (a seek), which the streaming
    // thread should hear of at once.
    bool TakeStreamMoved() { return std::exchange(streamMoved_, false); }
    // Drops every voice and queued command.
    void Clear();
    // The whole mix held at once, while the application is paused: the output gets silence and
    // no voice moves, until it is let go and every voice goes on where it stopped.
    void Hold(bool held);

    // Output side, one caller at a time: `frames` frames into `out` (interleaved stereo,
    // overwritten), or moved past without output.
    void Render(float* out, int frames);
    void Skip(int frames);
    // Whether the output side is the main thread itself (the null backend): the voices then
    // have one thread and their table is read and changed without taking the lock. Set only
    // while no other thread renders.
    void OutputOnMainThread(bool value) { outputOnMainThread_ = value; }

private:
    enum class Op { Play, Pause, Resume, Stop, Seek, Set };
    struct Command {
        Op op;
        VoiceId id;
        VoiceParams params;
        double frame = 0;
        VoiceSound sound;
    };
    struct Voice {
        VoiceId id;
        VoiceSound sound;
        VoiceParams params;
        double frame = 0;
        bool paused = false;
    };
    // The main thread's view of a voice it has not stopped.
    struct Intent {
        double frames;           // length of its sound
        bool committed = false;  // its Play has been committed
        bool paused = false;
        std::optional<double> frame;  // a start or seek not committed yet
    };

    void run(float* out, int frames);
    // All three true when the voice has ended.
    static bool mixVoice(Voice& voice, float* out, int frames);
    // `frameAt(i)` gives frame i's two samples, or nullptr for silence, which is told to
    // `silent()` once for each output frame it leaves unheard.
    template <class FrameAt, class Silent>
    static bool mixFrames(Voice& voice, float* out, int frames, FrameAt&& frameAt, Silent&& silent);
    static bool skipVoice(Voice& voice, int frames);
    Voice* find(VoiceId id);
    void apply(Command& command);
    // The lock on what is shared with the output side, when it lies on another thread.
    std::unique_lock<std::mutex> shared() const {
        return outputOnMainThread_ ? std::unique_lock<std::mutex>() : std::unique_lock(mutex_);
    }

    // Main thread only.
    VoiceId nextId_ = kNoVoice + 1;
    bool streamMoved_ = false;
    std::vector<Command> queued_;
    std::unordered_map<VoiceId, Intent> intents_;

    // Shared with the output side.
    mutable std::mutex mutex_;
    bool outputOnMainThread_ = false;
    std::vector<Voice> voices_;
    std::vector<Voice> retired_;  // ended or stopped; released on the main thread
    bool held_ = false;
    Limiter limiter_;
};

}  // namespace platform
