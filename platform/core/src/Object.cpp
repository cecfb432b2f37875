/*
 * Objects built by the default constructor take increasing ids from one counter, starting at 1.
 */
#include "platform/core/Object.h"

namespace platform {
namespace {
int nextInstanceId = 1;
}

Object::Object() : id_(nextInstanceId++) {}

}  // namespace platform
