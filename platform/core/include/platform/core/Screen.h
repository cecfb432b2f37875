#pragma once
// The screen's size in pixels: the window's drawable size, or the headless screen's.

namespace platform {

class Screen {
public:
    static int width();
    static int height();
    static void size(int width, int height);

private:
    static int width_;
    static int height_;
};

}  // namespace platform
