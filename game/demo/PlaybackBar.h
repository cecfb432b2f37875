#pragma once
// Shows how far an audio source is into its clip: a slider from 0 to the clip's length and a
// label "m:ss / m:ss", in whole seconds.
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/reflect/Fields.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class PlaybackBar : public platform::Behaviour {
public:
    platform::Ref<platform::AudioSource> music;
    platform::Ref<platform::Slider> progress;
    platform::Ref<platform::Text> timeText;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("music", &PlaybackBar::music), field("progress", &PlaybackBar::progress),
                      field("timeText", &PlaybackBar::timeText));
    }

    void Update() override;
};
