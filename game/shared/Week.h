#pragma once
// One entry of a round's week table; all values are authored with the scene.
#include "platform/reflect/Fields.h"

struct Week {
    int maxNote = 0;         // passes that complete the week; the spawner stops there
    float timeNextNote = 0;  // seconds between two spawned notes
    float durationNote = 0;  // seconds a note travels from its start to its end height

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("maxNote", &Week::maxNote), field("timeNextNote", &Week::timeNextNote),
                      field("durationNote", &Week::durationNote));
    }
};
