#include "platform/audio/AudioCodecs.h"

#include "platform/resources/Resources.h"

namespace platform::reflect {

void Codec<std::shared_ptr<AudioClip>>::read(const nlohmann::json& v, std::shared_ptr<AudioClip>& out,
                                             ReadContext&) {
    if (v.is_null()) {
        out = nullptr;
        return;
    }
    expectType(v, v.is_string(), "a clip path");
    // Reading waits for the clip to be needed, so a missing file is reported then, not here;
    // on a device, the clip is decoded on the streaming thread before a voice plays it.
    out = AudioClip::Load(v.get<std::string>());
    out->Prepare();
}

nlohmann::ordered_json Codec<std::shared_ptr<AudioClip>>::write(const std::shared_ptr<AudioClip>& v) {
    if (!v) return nullptr;
    return v->path();
}

void Codec<std::shared_ptr<AudioMixerGroup>>::read(const nlohmann::json& v,
                                                   std::shared_ptr<AudioMixerGroup>& out, ReadContext&) {
    if (v.is_null()) {
        out = nullptr;
        return;
    }
    expectType(v, v.is_string(), "a mixer group name");
    const std::string name = v.get<std::string>();
    out = Resources::Load<AudioMixerGroup>(name);
    if (!out) fail("no mixer group '" + name + "' in resources");
}

nlohmann::ordered_json Codec<std::shared_ptr<AudioMixerGroup>>::write(
    const std::shared_ptr<AudioMixerGroup>& v) {
    if (!v) return nullptr;
    return v->name();
}

}  // namespace platform::reflect
