#pragma once
// A flip-book on the interface image of its object.
#include "Tovi/util/SimpleAnimation.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"

namespace Tovi {

class ImageAnimation : public SimpleAnimation {
public:
    static auto fieldList() { return SimpleAnimation::fieldList(); }

    platform::Image& Image();

protected:
    void OnFrameChange() override;

private:
    platform::Ref<platform::Image> _Image;
};

}  // namespace Tovi
