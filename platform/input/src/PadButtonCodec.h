#pragma once
// How pad buttons are authored: by name ("dpleft", "start"); a name that names no button stops
// the load.
#include "platform/input/NamedCodec.h"
#include "platform/input/PadButton.h"

namespace platform::reflect {

template <>
struct Codec<PadButton> : NamedCodec<PadButton> {};

}  // namespace platform::reflect
