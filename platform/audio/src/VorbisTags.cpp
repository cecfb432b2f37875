#include "platform/audio/VorbisTags.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>

#include "platform/core/RegularFile.h"

namespace platform {
namespace {

constexpr std::size_t kPageHeader = 27;

std::uint32_t little32(std::string_view at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(at[0])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(at[1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(at[2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(at[3])) << 24;
}

// The page checksum of the Ogg format: CRC-32, polynomial 0x04c11db7, not reflected, from 0.
std::uint32_t pageChecksum(std::string_view page) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int bit = 0; bit < 8; ++bit) r = r & 0x80000000u ? (r << 1) ^ 0x04c11db7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < page.size(); ++i) {
        // The checksum field itself counts as zeros.
        const unsigned char byte = i >= 22 && i < 26 ? 0 : static_cast<unsigned char>(page[i]);
        crc = (crc << 8) ^ table[((crc >> 24) ^ byte) & 0xff];
    }
    return crc;
}

bool isHeader(std::string_view packet, char type) {
    return packet.size() >= 7 && packet[0] == type && packet.substr(1, 6) == "vorbis";
}

// The identification header: version 0, some channels, a rate, block sizes from 64 to 8192
// with the first no larger than the second, and the framing bit.
bool identification(std::string_view packet) {
    if (packet.size() < 30 || little32(packet.substr(7)) != 0) return false;
    const unsigned channels = static_cast<unsigned char>(packet[11]);
    const std::uint32_t rate = little32(packet.substr(12));
    const unsigned sizes = static_cast<unsigned char>(packet[28]);
    const unsigned small = sizes & 0x0f, large = sizes >> 4;
    return channels > 0 && rate > 0 && small >= 6 && large <= 13 && small <= large && (packet[29] & 1) != 0;
}

// "TAG=value" of the tag, in any case.
std::optional<std::string> comment(std::string_view entry, std::string_view tag) {
    if (entry.size() <= tag.size() || entry[tag.size()] != '=') return std::nullopt;
    if (!std::equal(tag.begin(), tag.end(), entry.begin(), [](char a, char b) {
            return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
        }))
        return std::nullopt;
    return std::string(entry.substr(tag.size() + 1));
}

// The comment header's first TITLE and ARTIST. A packet cut by the byte limit gives the
// comments it holds whole; false for one that is broken within what it holds.
bool comments(std::string_view packet, bool whole, VorbisTags& tags) {
    std::size_t at = 7;
    const auto field = [&](std::string_view& out) {
        if (packet.size() - at < 4) return false;
        const std::uint32_t length = little32(packet.substr(at));
        if (packet.size() - at - 4 < length) return false;
        out = packet.substr(at + 4, length);
        at += 4 + length;
        return true;
    };
    std::string_view vendor;
    if (!field(vendor)) return !whole;
    if (packet.size() - at < 4) return !whole;
    const std::uint32_t count = little32(packet.substr(at));
    at += 4;
    bool titled = false, credited = false;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string_view entry;
        if (!field(entry)) return !whole;
        if (auto title = comment(entry, "TITLE"); title && !titled) tags.title = *title, titled = true;
        if (auto artist = comment(entry, "ARTIST"); artist && !credited) tags.artist = *artist, credited = true;
    }
    return !whole || (at < packet.size() && (packet[at] & 1) != 0);
}

VorbisTags refused(std::string why) {
    VorbisTags tags;
    tags.error = std::move(why);
    return tags;
}

}  // namespace

VorbisTags ReadVorbisTags(std::string_view bytes, bool whole) {
    VorbisTags tags;
    const auto fail = [&](const char* why) {
        tags = {};
        tags.error = why;
        return tags;
    };
    if (bytes.empty()) return fail(whole ? "empty file" : "cannot be read");
    if (bytes.size() < 4 || bytes.substr(0, 4) != "OggS") return fail("not an Ogg Vorbis stream");
    std::optional<std::uint32_t> serial;
    std::string packet;
    int headers = 0;  // whole header packets so far
    for (std::size_t at = 0; at + kPageHeader <= bytes.size();) {
        const std::string_view head = bytes.substr(at, kPageHeader);
        if (head.substr(0, 4) != "OggS" || head[4] != 0) return fail("broken Ogg page in its headers");
        const std::size_t segments = static_cast<unsigned char>(head[26]);
        if (bytes.size() - at - kPageHeader < segments) break;
        const std::string_view lacing = bytes.substr(at + kPageHeader, segments);
        std::size_t bodySize = 0;
        for (char value : lacing) bodySize += static_cast<unsigned char>(value);
        const std::size_t pageSize = kPageHeader + segments + bodySize;
        if (bytes.size() - at < pageSize) break;
        const std::string_view page = bytes.substr(at, pageSize);
        if (pageChecksum(page) != little32(head.substr(22))) return fail("broken Ogg page in its headers");
        at += pageSize;
        const std::uint32_t pageSerial = little32(head.substr(14));
        if (!serial) {
            if ((head[5] & 0x02) == 0) return fail("not an Ogg Vorbis stream");
            serial = pageSerial;
        }
        // Other streams of the file (a video, a second song) are not this song's.
        if (pageSerial != *serial) continue;
        // Anything after the three headers is the sound.
        if (headers == 3) return tags;
        std::size_t body = kPageHeader + segments;
        for (char value : lacing) {
            const std::size_t size = static_cast<unsigned char>(value);
            packet.append(page.substr(body, size));
            body += size;
            if (size == 255) continue;
            if (headers == 0 && !(isHeader(packet, 1) && identification(packet))) return fail("not an Ogg Vorbis stream");
            if (headers == 1 && !(isHeader(packet, 3) && comments(packet, true, tags)))
                return fail("broken Vorbis comment header");
            if (headers == 2 && !isHeader(packet, 5)) return fail("broken Vorbis setup header");
            packet.clear();
            if (++headers == 3 && body < page.size()) return tags;
        }
    }
    if (whole) return fail(headers < 3 ? "cut inside its headers" : "no sound in the Vorbis stream");
    // The byte limit came first: judged by what it held.
    if (headers == 0) return fail("not an Ogg Vorbis stream");
    if (headers == 1 && !(isHeader(packet, 3) && comments(packet, false, tags)))
        return fail("broken Vorbis comment header");
    return tags;
}

VorbisTags ReadVorbisTags(const std::filesystem::path& file) {
    // Grown as the file goes on, up to the limit: a small song's read touches no more memory
    // than it holds.
    constexpr std::size_t kFirstRead = std::size_t{64} << 10;
    std::string bytes(std::min(kFirstRead, kMaxHeaderBytes), '\0');
    std::size_t got = 0;
    try {
        const int fd = OpenRegularFile(file);
        for (;;) {
            if (got == bytes.size()) {
                if (bytes.size() == kMaxHeaderBytes) break;
                bytes.resize(std::min(bytes.size() * 2, kMaxHeaderBytes), '\0');
            }
            const ssize_t read = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (read < 0 && errno == EINTR) continue;
            if (read <= 0) {
                const int error = errno;
                ::close(fd);
                if (read < 0) return refused(std::string("cannot be read: ") + std::strerror(error));
                bytes.resize(got);
                return ReadVorbisTags(bytes, true);
            }
            got += static_cast<std::size_t>(read);
        }
        // Exactly the limit, and maybe the end: one more byte tells.
        char more = 0;
        const bool whole = ::read(fd, &more, 1) == 0;
        ::close(fd);
        return ReadVorbisTags(bytes, whole);
    } catch (const RegularFileError& e) {
        if (e.kind() == RegularFileError::Kind::NotRegular) return refused("not a file");
        return refused(std::string("cannot be read: ") + std::strerror(e.error()));
    }
}

}  // namespace platform
