#pragma once
// The landscape screens the fitting tests lay the scenes out on: 4:3 to 21:9 and beyond, 960 x 540
// to 3840 x 1600.

struct ScreenSize {
    int width, height;
};

inline constexpr ScreenSize kScreenSizes[] = {
    {1024, 768},  {1280, 720},  {2400, 1080}, {2560, 1080},  // tablet, laptop and two tall phones
    {960, 540},   {960, 720},   {2048, 1536}, {3840, 1600},  // smallest, 4:3 both ends, widest
    {1360, 960},  {1440, 960},  {1240, 800},  {1280, 800},   // around 3:2 and 16:10
    {1568, 960},  {1280, 768},  {1240, 720},  {1920, 1080},  // around 5:3 and 16:9
    {2160, 1080}, {2520, 1080}, {3440, 1440},                // 2:1 and 21:9
};
