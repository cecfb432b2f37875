#pragma once
// A configuration asset: authored data loaded by name from content/resources, one shared
// object per name and type for the rest of the process.
#include "platform/core/Object.h"

namespace platform {

class Asset : public Object, public Named {
public:
    // Called once the asset's authored fields are read, before anyone is handed the asset.
    virtual void OnLoaded() {}

protected:
    Asset() = default;
};

}  // namespace platform
