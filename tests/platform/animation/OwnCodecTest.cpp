// A type with a codec of its own is never read by a generic one where its own is out of sight:
// without platform/animation/AnimatorCodecs.h a controller would be read field by field, passing
// by the check of its states against its parameters, and a key would need a number. This file
// sees the types but none of their codecs, so those codecs must be missing here, not replaced.
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorState.h"
#include "platform/animation/AnimatorValue.h"
#include "platform/input/KeyCode.h"
#include "platform/input/PadButton.h"
#include "platform/reflect/Codec.h"

namespace animationtest {
namespace {

template <class T>
concept Readable = requires { sizeof(platform::reflect::Codec<T>); };

static_assert(!Readable<platform::AnimatorController>);
static_assert(!Readable<std::vector<platform::AnimatorValue>>);
static_assert(!Readable<platform::KeyCode>);
static_assert(!Readable<platform::PadButton>);
// Field lists without a codec of their own are read field by field, as before.
static_assert(Readable<platform::AnimatorState>);
static_assert(Readable<std::vector<platform::AnimatorState>>);

}  // namespace
}  // namespace animationtest
