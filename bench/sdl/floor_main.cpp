// The floor: a bare SDL2 program that presents one full-screen texture at the
// game's 12 frames a second, paced like the game's loop ("every"), or
// presents it once and then only wakes at that pace ("once", a still screen).
// Usage: bench_sdl_floor [SECONDS] [every|once]

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench/sdl/bench_clock.hpp"
#include "bench/sdl/frame_pacing.hpp"

int main(int argc, char** argv) {
    hrx::bench::Report report;
    double seconds = argc > 1 ? std::atof(argv[1]) : 10;
    bool once = argc > 2 && std::strcmp(argv[2], "once") == 0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 640,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) return 1;
    SDL_RenderSetLogicalSize(renderer, 960, 640);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 960, 640);
    std::vector<Uint32> pixels(960 * 640, 0xffe0c0a0);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), 960 * 4);

    long long frames = 0;
    hrx::bench::every_frame_tick(seconds, [&](long long) {
        if (once && frames > 0) return;
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        if (++frames == 1) report.first_frame();
    });
    report.print(once ? "floor once" : "floor", frames, seconds);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
