// The yardstick for the game's start-up: the least an SDL program does to show a picture. It
// opens a 1280 x 720 window with the renderer the game asks for (accelerated, vsync), draws
// one image stretched over it and presents it, then quits. --frame-times writes a line per
// present in the game's own --frame-times format, so both are timed to their first frame alike.
//
//     first_frame_sdl IMAGE.png [--frames N] [--frame-times FILE]
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;

double milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: first_frame_sdl IMAGE.png [--frames N] [--frame-times FILE]\n");
        return 2;
    }
    int frames = 1;
    std::FILE* times = nullptr;
    for (int i = 2; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--frames") == 0) {
            frames = std::atoi(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--frame-times") == 0) {
            if (!(times = std::fopen(argv[i + 1], "w"))) {
                std::fprintf(stderr, "first_frame_sdl: cannot write %s\n", argv[i + 1]);
                return 2;
            }
            std::fputs(
                "# frame, seconds since the first frame, ms since the last present, ms of the frame, "
                "ms of its work, monotonic seconds at the present\n",
                times);
        }
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "first_frame_sdl: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("first frame", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280,
                                          720, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
               : nullptr;
    SDL_Surface* image = renderer ? IMG_Load(argv[1]) : nullptr;
    SDL_Texture* texture = image ? SDL_CreateTextureFromSurface(renderer, image) : nullptr;
    if (!texture) {
        std::fprintf(stderr, "first_frame_sdl: %s\n", SDL_GetError());
        return 1;
    }
    Clock::time_point first{}, last{};
    for (int i = 0; i < frames; ++i) {
        const Clock::time_point start = Clock::now();
        if (i == 0) first = start;
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        const Clock::time_point presenting = Clock::now();
        SDL_RenderPresent(renderer);
        const Clock::time_point now = Clock::now();
        if (times)
            std::fprintf(times, "%d %.6f %.3f %.3f %.3f %.6f\n", i + 1,
                         std::chrono::duration<double>(now - first).count(),
                         i > 0 ? milliseconds(now - last) : 0.0, milliseconds(now - start),
                         milliseconds(presenting - start),
                         std::chrono::duration<double>(now.time_since_epoch()).count());
        last = now;
    }
    if (times) std::fclose(times);
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(image);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
