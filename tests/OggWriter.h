/*
 * Encodes a 440 Hz sine at half amplitude into a file with one Ogg stream. Samples pass through
 * the analysis state into blocks, blocks through the bitrate manager into packets, and packets
 * through the stream into pages on disk. The three header packets have to go in before the sound.
 */
#pragma once
// Small Ogg Vorbis files made on the spot with libvorbisenc: a tone of a given length, with the
// comments a test asks for (TITLE, ARTIST).
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace platform::test {

using OggTags = std::vector<std::pair<std::string, std::string>>;

inline void WriteOgg(const std::filesystem::path& file, double seconds, const OggTags& tags = {},
                     int rate = 22050, int channels = 1) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, 0.1f) != 0)
        throw std::runtime_error("vorbisenc refused");
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    for (const auto& [tag, value] : tags) vorbis_comment_add_tag(&comment, tag.c_str(), value.c_str());
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) throw std::runtime_error("cannot write " + file.string());
    ogg_page page;
    // Without `flush` a page comes out only when enough data has gathered; with it, whatever is
    // left is forced out. Both calls return 0 once there is no page to write.
    auto writePages = [&](bool flush) {
        while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
            std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), out);
            std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), out);
        }
    };
    ogg_packet header, commentHeader, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codebooks);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codebooks);
    // Vorbis in Ogg wants the first audio packet to begin on a fresh page, hence the flush after
    // the headers.
    writePages(true);

    const long frames = static_cast<long>(seconds * rate);
    constexpr long kChunk = 1024;
    ogg_packet packet;
    // Half a second at 22050 Hz is 11025 frames: ten chunks of 1024, one of 785, then a pass with
    // a count of 0. That last pass is needed, because writing 0 samples tells the encoder that the
    // sound has ended and lets it hand out its remaining blocks.
    for (long at = 0;; at += kChunk) {
        const long count = std::max(0L, std::min(kChunk, frames - at));
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(kChunk));
        for (long i = 0; i < count; ++i)
            for (int c = 0; c < channels; ++c)
                buffer[c][i] = 0.5f * std::sin(2 * 3.14159265f * 440 * static_cast<float>(at + i) / rate);
        vorbis_analysis_wrote(&dsp, static_cast<int>(count));
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                // The stream copies the packet's data, so `packet` can be used again at once.
                ogg_stream_packetin(&stream, &packet);
                writePages(false);
            }
        }
        if (count == 0) break;
    }
    writePages(true);
    std::fclose(out);
    // The info goes last, since the analysis state refers to it until it is cleared.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
}

}  // namespace platform::test
