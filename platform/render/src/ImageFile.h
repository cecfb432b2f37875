#pragma once
// An image file decoded, read only when it is a regular file (a FIFO or a device in an image's
// place is refused at once rather than waited on). An 8-bit PNG in sRGB, as all the game's are,
// is decoded by libpng straight into RGBA pixels in memory of their own, which go back to the
// system the moment they are freed, whichever thread decoded them; any other file (and every
// file in a browser page) is decoded by SDL_image.
#include <SDL.h>

#include <string>

namespace platform {

// The decoded image as SDL_PIXELFORMAT_RGBA32, or null with the reason in `error`.
SDL_Surface* LoadRgbaImageFile(const std::string& path, std::string& error);
// Frees any surface, one that LoadRgbaImageFile made or another.
void FreeImage(SDL_Surface* image);

}  // namespace platform
