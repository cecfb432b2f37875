/*
 * Registers Device with the reflection layer under the name "Tovi.Device".
 */
#include "Tovi/storage/StorageTypes.h"

#include "Tovi/storage/Device.h"
#include "platform/reflect/Register.h"

namespace Tovi {

void RegisterStorageTypes() {
    platform::reflect::RegisterAsset<Device>("Tovi.Device");
}

}  // namespace Tovi
