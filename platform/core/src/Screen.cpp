/*
 * Holds one width and height for the whole program, 1280 by 720 until size replaces them.
 */
#include "platform/core/Screen.h"

namespace platform {

int Screen::width_ = 1280;
int Screen::height_ = 720;

int Screen::width() {
    return width_;
}
int Screen::height() {
    return height_;
}
void Screen::size(int width, int height) {
    width_ = width;
    height_ = height;
}

}  // namespace platform
