/*
 * Registers the recording test component with the reflection system as "Recorder".
 */
#include "Recorder.h"

#include "platform/reflect/Register.h"

namespace coretest {

void RegisterTestTypes() {
    platform::reflect::RegisterComponent<Recorder>("Recorder");
}

}  // namespace coretest
