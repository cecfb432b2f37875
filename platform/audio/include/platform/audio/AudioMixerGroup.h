#pragma once
// A mixer group: a named output that audio sources play into, with a volume over all of them.
// An asset (content/resources/<name>.json: {"volume": 0.8}).
#include <memory>

#include "platform/audio/VoiceParams.h"
#include "platform/reflect/Fields.h"
#include "platform/resources/Asset.h"

namespace platform {

class AudioMixerGroup : public Asset {
public:
    AudioMixerGroup() = default;

    float volume() const { return volume_; }
    void volume(float value);

    // The gain the group's voices are mixed with.
    std::shared_ptr<const MixBus> bus() const;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("volume", &AudioMixerGroup::volume_));
    }

private:
    float volume_ = 1.0f;
    std::shared_ptr<MixBus> bus_ = std::make_shared<MixBus>();
};

}  // namespace platform
