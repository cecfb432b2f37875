#pragma once
// An image file decoded by SDL_image, read only when it is a regular file (a FIFO or a device
// in an image's place is refused at once rather than waited on).
#include <SDL.h>

#include <string>

namespace platform {

// The decoded image, or null with the reason in `error`.
SDL_Surface* LoadImageFile(const std::string& path, std::string& error);

}  // namespace platform
