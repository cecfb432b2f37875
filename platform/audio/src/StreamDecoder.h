#pragma once
// Decodes an Ogg Vorbis file a piece at a time into the clips' format, from any place in it:
// the frames asked for are the frames the whole clip would have there, whatever the file's
// rate, so a piece decoded after a seek joins the ones before it without a seam. Pieces asked
// for in order are read on without seeking. One thread at a time.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ClipFile.h"

namespace platform {

class VorbisFile;

class StreamDecoder {
public:
    explicit StreamDecoder(std::filesystem::path file);
    ~StreamDecoder();
    StreamDecoder(const StreamDecoder&) = delete;
    StreamDecoder& operator=(const StreamDecoder&) = delete;

    // `count` frames from clip frame `first` into `out` (left, right, ...); past the end of the
    // sound they are silent. False, with the reason in error(), when the file cannot be read;
    // `out` is silent then.
    bool Read(std::int64_t first, std::size_t count, std::int16_t* out);
    const std::string& error() const { return error_; }

private:
    bool open();
    // Decoded source frames [from, to) are in `source_` afterwards, as far as the sound goes.
    bool have(std::int64_t from, std::int64_t to);
    bool seek(std::int64_t frame);
    // Decoded frames of `channels` channels, as stereo, after those kept.
    void append(float** pcm, long frames, int channels);
    bool fail(std::string reason);
    // Source frame `frame`, channel `channel` (0 left, 1 right); silence outside the sound.
    float at(std::int64_t frame, int channel) const;

    std::filesystem::path path_;
    ClipSource input_;
    std::unique_ptr<VorbisFile> vorbis_;
    int rate_ = 0;
    int channels_ = 0;
    // Source frames decoded and kept, as stereo floats: frames [start_, start_ + size / 2).
    std::vector<float> source_;
    std::int64_t start_ = 0;
    bool ended_ = false;  // the decoder has given its last frame
    std::string error_;
};

}  // namespace platform
