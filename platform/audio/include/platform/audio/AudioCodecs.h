#pragma once
// How clip and mixer-group fields are authored: a clip by its path under the content dir
// ("sounds/button.ogg"), a group by its asset name ("Music"); null for none.
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/reflect/Codec.h"

namespace platform::reflect {

template <>
struct Codec<std::shared_ptr<AudioClip>> {
    static void read(const nlohmann::json& v, std::shared_ptr<AudioClip>& out, ReadContext& context);
    static nlohmann::ordered_json write(const std::shared_ptr<AudioClip>& v);
    static void copy(const std::shared_ptr<AudioClip>& src, std::shared_ptr<AudioClip>& dst, const CopyMap&) {
        dst = src;
    }
};

template <>
struct Codec<std::shared_ptr<AudioMixerGroup>> {
    static void read(const nlohmann::json& v, std::shared_ptr<AudioMixerGroup>& out, ReadContext& context);
    static nlohmann::ordered_json write(const std::shared_ptr<AudioMixerGroup>& v);
    static void copy(const std::shared_ptr<AudioMixerGroup>& src, std::shared_ptr<AudioMixerGroup>& dst,
                     const CopyMap&) {
        dst = src;
    }
};

}  // namespace platform::reflect
