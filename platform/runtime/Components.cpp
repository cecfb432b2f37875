#include "platform/runtime/Components.h"

namespace platform {

void RegisterComponents() {}

}  // namespace platform
