#pragma once
// How keys are authored: by name ("D", "Escape"); a name that names no key stops the load.
#include "platform/input/KeyCode.h"
#include "platform/input/NamedCodec.h"

namespace platform::reflect {

template <>
struct Codec<KeyCode> : NamedCodec<KeyCode> {};

}  // namespace platform::reflect
