#include "Tovi/util/UtilTypes.h"

#include "Tovi/util/ClearObject.h"
#include "Tovi/util/CloseButton.h"
#include "Tovi/util/PressButton.h"
#include "Tovi/util/Scheduler.h"
#include "platform/reflect/Register.h"

namespace Tovi {

void RegisterUtilTypes() {
    platform::reflect::RegisterComponent<Scheduler>("Tovi.Scheduler");
    platform::reflect::RegisterComponent<ClearObject>("ClearObject");
    platform::reflect::RegisterComponent<UI::Button>("Tovi.UI.Button");
    platform::reflect::RegisterComponent<CloseButton>("CloseButton");
}

}  // namespace Tovi
