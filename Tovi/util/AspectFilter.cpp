#include "Tovi/util/AspectFilter.h"

#include "Tovi/util/String.h"

float AspectFilter::Aspect() const {
    // Returning 0 avoids dividing by zero and marks the entry as unusable for
    // AspectRaito::Nearest.
    return width == 0 || height == 0 ? 0 : width / height;
}

std::string AspectFilter::ToString() const {
    return Tovi::String::format("Width: {0}, Height: {1}, Aspect: {2}", width, height, Aspect());
}
