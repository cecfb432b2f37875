#pragma once
// The segmented loading bar: three segment images filled one after the other and an overall
// bar, drawn at every fixed step from `fill`, the progress in segments from 0 to 3:
//   fill <= 1        load1 = fill
//   1 < fill <= 2    load1 = 1, load2 = fill - 1
//   2 < fill <= 3    load1 = 1, load2 = 1, load3 = fill - 2
//   in those three   load = fill / 3
//   above 3 or NaN   nothing changes
// Segments a case does not name keep their fill. Each drawing of a new `fill` goes into the
// trace as "loadbar" (path, fill, load, load1, load2, load3).
#include "platform/core/Component.h"
#include "platform/reflect/Fields.h"
#include "platform/ui/Image.h"

class LoadingPanel : public platform::Behaviour {
public:
    platform::Ref<platform::Image> load;
    platform::Ref<platform::Image> load1;
    platform::Ref<platform::Image> load2;
    platform::Ref<platform::Image> load3;
    float fill = 0;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("load", &LoadingPanel::load), field("load1", &LoadingPanel::load1),
                      field("load2", &LoadingPanel::load2), field("load3", &LoadingPanel::load3),
                      field("fill", &LoadingPanel::fill));
    }

    void Start() override;
    void FixedUpdate() override;
    // What every fixed step does.
    void Draw();

private:
    bool drawn_ = false;
    float drawnFill_ = 0;
};
