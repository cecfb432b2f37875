/*
 * Registers the user interface's component types with the reflection module, each under a string
 * name.
 */
#include "platform/ui/UiTypes.h"

#include "platform/reflect/Register.h"
#include "platform/render/ImageCodecs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace platform {

void RegisterUiTypes() {
    // The string is independent of the C++ type: renaming the class alone leaves the registered
    // name as it was.
    reflect::RegisterComponent<Canvas>("Canvas");
    reflect::RegisterComponent<RectTransform>("RectTransform");
    reflect::RegisterComponent<Image>("Image");
    reflect::RegisterComponent<Text>("Text");
    reflect::RegisterComponent<Slider>("Slider");
    reflect::RegisterComponent<Button>("Button");
    reflect::RegisterComponent<ScrollList>("ScrollList");
}

}  // namespace platform
