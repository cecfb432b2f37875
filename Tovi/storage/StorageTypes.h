#pragma once
// Makes the record store's settings asset (Device) known, so that its file can be read.

namespace Tovi {

void RegisterStorageTypes();

}  // namespace Tovi
