#pragma once
// One entry of a camera's zoom table: the screen proportion it is meant for and the
// orthographic size to use there.
#include <string>

#include "platform/reflect/Fields.h"

struct AspectFilter {
    float width = 0;
    float height = 0;
    float orthoSize = 0;

    // width ÷ height; 0 when either is 0.
    float Aspect() const;
    // "Width: 16, Height: 9, Aspect: 1.777778".
    std::string ToString() const;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("width", &AspectFilter::width), field("height", &AspectFilter::height),
                      field("orthoSize", &AspectFilter::orthoSize));
    }
};
