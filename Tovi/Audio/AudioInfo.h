#pragma once
// One entry of the clip table: which clip a sound key plays.
#include <memory>

#include "Tovi/Audio/AudioList.h"
#include "platform/audio/AudioClip.h"
#include "platform/reflect/Fields.h"

namespace Tovi {

struct AudioInfo {
    AudioList key = AudioList::Btn;
    std::shared_ptr<platform::AudioClip> clip;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("key", &AudioInfo::key), field("clip", &AudioInfo::clip));
    }
};

}  // namespace Tovi
