#pragma once
// Zooms the orthographic camera on its object, once before the first frame, to the size its
// authors set for the screen proportion nearest to the screen's, and logs the entry chosen.
// With followScreen it also zooms again whenever a resized window makes another entry the
// nearest, logging each new choice.
#include <vector>

#include "Tovi/core/Singleton.h"
#include "Tovi/util/AspectFilter.h"
#include "platform/core/Object.h"
#include "platform/reflect/Fields.h"
#include "platform/render/Camera.h"

class AspectRaito : public Tovi::Singleton<AspectRaito> {
public:
    std::vector<AspectFilter> filters;
    bool followScreen = false;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("filters", &AspectRaito::filters),
                      field("followScreen", &AspectRaito::followScreen));
    }

    // The camera on the same object, looked up on first use.
    platform::Camera& Camera();

    // The entry of `filters` nearest to `aspect`: the earlier one on equal distance, and any
    // entry over one whose proportion is 0. All zero when the list is empty.
    static AspectFilter Nearest(const std::vector<AspectFilter>& filters, float aspect);

    void Start() override;
    void Update() override;

private:
    static float screenAspect();
    void fit(const AspectFilter& chosen);

    platform::Ref<platform::Camera> _Camera;
    float fittedAspect_ = 0;
};
