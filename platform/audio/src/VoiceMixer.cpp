/*
 * Mixes playing voices into interleaved stereo, with a table of voices shared under a lock and the
 * main thread's own view of them in `intents_`. Play, Pause, Resume, Stop and Seek change the view
 * at once and queue a command; Commit applies the queue to the table in order, so nothing is heard
 * of them before it. Render and Skip move the voices on by the same distance, with and without
 * sound, and put ended ones in `retired_`. The next Commit collects those, drops them from the
 * view and frees them outside the lock.
 */
#include "platform/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ClipStream.h"
#include "platform/core/Assert.h"

namespace platform {
namespace {

// The length itself is allowed: a voice placed there ends, or wraps to 0 if it loops, in its next
// buffer.
double clampFrame(double frame, double frames) {
    return std::clamp(frame, 0.0, frames);
}

// Wraps a looping voice that reached its end; true when a one-shot voice has ended.
bool reachedEnd(double& frame, double frames, bool loop) {
    if (frame < frames) return false;
    if (!loop) return true;
    // Within a second lap the remainder is the difference, exactly; fmod takes far longer.
    frame = frame < 2 * frames ? frame - frames : std::fmod(frame, frames);
    return false;
}

// A negative or NaN pitch counts as 0, which makes the voice stand still.
double speed(const VoiceParams& params) {
    return std::max(0.0f, params.pitch);
}

}  // namespace

VoiceId VoiceMixer::Play(VoiceSound sound, const VoiceParams& params, double frame) {
    if (sound.frames <= 0) return kNoVoice;
    const VoiceId id = nextId_++;
    const double start = clampFrame(frame, sound.frames);
    // The start is kept here so that state() can answer before the voice is in the table.
    intents_[id] = Intent{sound.frames, false, false, start};
    queued_.push_back({Op::Play, id, params, start, std::move(sound)});
    return id;
}

void VoiceMixer::Pause(VoiceId id) {
    const auto it = intents_.find(id);
    if (it == intents_.end()) return;
    it->second.paused = true;
    queued_.push_back({Op::Pause, id, {}, 0, {}});
}

void VoiceMixer::Resume(VoiceId id) {
    const auto it = intents_.find(id);
    if (it == intents_.end()) return;
    it->second.paused = false;
    queued_.push_back({Op::Resume, id, {}, 0, {}});
}

void VoiceMixer::Stop(VoiceId id) {
    // With its intent gone the voice is unknown to state() and to later calls at once, though it
    // sounds until the Commit.
    if (intents_.erase(id) == 0) return;
    queued_.push_back({Op::Stop, id, {}, 0, {}});
}

void VoiceMixer::Seek(VoiceId id, double frame) {
    const auto it = intents_.find(id);
    if (it == intents_.end()) return;
    it->second.frame = clampFrame(frame, it->second.frames);
    queued_.push_back({Op::Seek, id, {}, *it->second.frame, {}});
}

void VoiceMixer::Set(VoiceId id, const VoiceParams& params) {
    if (!intents_.contains(id)) return;
    queued_.push_back({Op::Set, id, params, 0, {}});
}

VoiceState VoiceMixer::state(VoiceId id) const {
    const auto it = intents_.find(id);
    if (it == intents_.end()) return {};
    const Intent& intent = it->second;
    if (!intent.committed) return {true, intent.paused, *intent.frame};
    const auto lock = shared();
    const auto voice =
        std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    // Gone without a Stop: it ended on the output side since the last commit.
    if (voice == voices_.end()) return {};
    // A Seek not yet committed wins over the place the output has reached.
    return {true, intent.paused, intent.frame.value_or(voice->frame)};
}

void VoiceMixer::Commit() {
    std::vector<Voice> released;
    std::size_t playing = 0;
    const bool asked = !queued_.empty();
    {
        const auto lock = shared();
        for (Command& command : queued_) apply(command);
        // Holds the voices stopped just above as well as those that ended while rendering or
        // skipping.
        released.swap(retired_);
        playing = voices_.size();
    }
    // Nothing asked for and nothing ended: the main thread's view is as the last commit left it.
    if (!asked && released.empty()) return;
    queued_.clear();
    for (const Voice& voice : released) intents_.erase(voice.id);
    PLATFORM_ASSERT(intents_.size() == playing,
                    "after a commit the main thread's view holds the table's voices, no more and no fewer");
    for (auto& [id, intent] : intents_) {
        intent.committed = true;
        intent.frame.reset();
    }
    // `released` goes here, on the main thread: the last reference to a long song's samples
    // may be among them, and freeing that is no work for the audio thread.
}

// `nextId_` is left to count on, so an id from before does not come to name a new sound.
void VoiceMixer::Clear() {
    std::vector<Voice> released;
    {
        const auto lock = shared();
        released.swap(voices_);
        retired_.clear();
        held_ = false;
        limiter_.Reset();
    }
    queued_.clear();
    intents_.clear();
}

VoiceMixer::Voice* VoiceMixer::find(VoiceId id) {
    const auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    return it == voices_.end() ? nullptr : &*it;
}

void VoiceMixer::apply(Command& command) {
    if (command.op == Op::Play) {
        PLATFORM_ASSERT(!find(command.id), "a voice is in the table once");
        voices_.push_back(
            {command.id, std::move(command.sound), std::move(command.params), command.frame, false});
        return;
    }
    Voice* voice = find(command.id);
    // It may have ended on the output side before this Commit, which then removes its intent as
    // well.
    if (!voice) return;
    switch (command.op) {
        case Op::Pause:
            voice->paused = true;
            break;
        case Op::Resume:
            voice->paused = false;
            break;
        case Op::Seek:
            voice->frame = command.frame;
            if (voice->sound.stream) {
                voice->sound.stream->Moved(command.frame);
                streamMoved_ = true;
            }
            break;
        case Op::Set:
            voice->params = std::move(command.params);
            break;
        case Op::Stop:
            // Moved out before the erase, so that Commit lets go of the sound after the lock.
            retired_.push_back(std::move(*voice));
            voices_.erase(voices_.begin() + (voice - voices_.data()));
            break;
        case Op::Play:
            break;
    }
}

void VoiceMixer::Render(float* out, int frames) {
    run(out, frames);
}

void VoiceMixer::Skip(int frames) {
    run(nullptr, frames);
}

void VoiceMixer::Hold(bool held) {
    const auto lock = shared();
    held_ = held;
}

void VoiceMixer::run(float* out, int frames) {
    PLATFORM_ASSERT(frames >= 0, "the output moves the voices forward, never back");
    const auto lock = shared();
    const auto samples = static_cast<std::ptrdiff_t>(frames) * kChannels;
    // Voices add themselves to the buffer, so it starts from silence, which is also what a held
    // mixer gives.
    if (out) std::fill(out, out + samples, 0.0f);
    if (held_) return;
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (it->paused || !(out ? mixVoice(*it, out, frames) : skipVoice(*it, frames))) {
            ++it;
            continue;
        }
        retired_.push_back(std::move(*it));
        it = voices_.erase(it);
    }
    // Run on the finished sum, as voices that are each within full scale can exceed it together.
    if (out) limiter_.Process(out, frames);
}

bool VoiceMixer::mixVoice(Voice& v, float* out, int frames) {
    // Decoded for the first buffer it is heard in. The exchange empties `later`, so a decode that
    // gives nothing is not tried again and the voice goes on to the cases below.
    if (!v.sound.pcm && v.sound.later) v.sound.pcm = std::exchange(v.sound.later, nullptr)->Decode();
    if (v.sound.pcm) {
        const std::int16_t* samples = v.sound.pcm->samples.data();
        // Decoded late, a damaged file can fall short of the length its headers gave.
        const std::size_t decoded = v.sound.pcm->frames();
        return mixFrames(
            v, out, frames, [samples, decoded](std::size_t i) { return i < decoded ? samples + 2 * i : nullptr; },
            [] {});
    }
    if (v.sound.stream) {
        ClipStream::Reader reader(*v.sound.stream);
        const bool ended = mixFrames(
            v, out, frames, [&reader](std::size_t i) { return reader.frame(static_cast<std::int64_t>(i)); },
            [&reader] { reader.missed(); });
        reader.reached(v.frame, v.params.loop);
        return ended;
    }
    // A length alone (started on the null backend) plays on unheard.
    return skipVoice(v, frames);
}

// `frameAt` gives a pointer to the left and right samples of a source frame, or null where there
// are none; `silent` is called for each output frame left without sound that way. True when the
// voice has ended.
template <class FrameAt, class Silent>
bool VoiceMixer::mixFrames(Voice& v, float* out, int frames, FrameAt&& frameAt, Silent&& silent) {
    const auto count = static_cast<std::size_t>(v.sound.frames);
    const double length = v.sound.frames;
    const double step = speed(v.params);
    // Samples become floats through the gain: one multiply takes them to full scale and level.
    const float gain = v.params.gain *
                       (v.params.bus ? v.params.bus->gain.load(std::memory_order_relaxed) : 1.0f) /
                       kFullScale;
    // Pan only turns down the far side: 0.5 gives left 0.5 and right 1. It has to stay within -1
    // and 1, or that side's sign would flip.
    const float left = gain * (v.params.pan > 0 ? 1 - v.params.pan : 1);
    const float right = gain * (v.params.pan < 0 ? 1 + v.params.pan : 1);
    for (int i = 0; i < frames; ++i) {
        if (reachedEnd(v.frame, length, v.params.loop)) return true;
        // Linear interpolation between neighbouring frames renders pitch.
        const auto i0 = static_cast<std::size_t>(v.frame);
        // The last frame has no neighbour after it: of 100 frames, 99 blends into 0 when looping
        // and into itself otherwise.
        const std::size_t i1 = i0 + 1 < count ? i0 + 1 : (v.params.loop ? 0 : i0);
        const std::int16_t* a = frameAt(i0);
        const std::int16_t* b = i1 == i0 ? a : frameAt(i1);
        if (!a) {
            silent();
        } else {
            if (!b) b = a;
            // At 10.25 this is 0.25, so samples 100 and 200 mix to 125.
            const auto t = static_cast<float>(v.frame - static_cast<double>(i0));
            const float l0 = a[0], l1 = b[0], r0 = a[1], r1 = b[1];
            out[2 * i] += left * (l0 + t * (l1 - l0));
            out[2 * i + 1] += right * (r0 + t * (r1 - r0));
        }
        // Moves on through silence too, so a voice with missing frames keeps its time.
        v.frame += step;
    }
    // Checked after the buffer too, so that rendering and skipping end a voice on the same buffer.
    return reachedEnd(v.frame, length, v.params.loop);
}

bool VoiceMixer::skipVoice(Voice& v, int frames) {
    // One step for the whole buffer: at pitch 1.5, 480 frames move it by 720. This can cross
    // several laps of a short loop, which the wrap allows for.
    v.frame += speed(v.params) * frames;
    return reachedEnd(v.frame, v.sound.frames, v.params.loop);
}

}  // namespace platform
