// The floor: a bare SDL2 program that presents one full-screen texture at the
// game's 12 frames a second, paced like the game's loop ("every"), or
// presents it once and then only wakes at that pace ("once", a still screen).
// Usage: bench_sdl_floor [SECONDS] [every|once]

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench/sdl/bench_clock.hpp"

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

    const Uint64 frame_ms = 1000 / 12;
    Uint64 begin = SDL_GetTicks64(), end = begin + static_cast<Uint64>(seconds * 1000);
    long long frames = 0;
    for (Uint64 next = begin; SDL_GetTicks64() < end; next += frame_ms) {
        if (!once || frames == 0) {
            SDL_RenderClear(renderer);
            SDL_RenderCopy(renderer, texture, nullptr, nullptr);
            SDL_RenderPresent(renderer);
            if (++frames == 1) report.first_frame();
        }
        SDL_Event e;
        for (Uint64 now = SDL_GetTicks64(); now < next + frame_ms; now = SDL_GetTicks64())
            if (SDL_WaitEventTimeout(&e, static_cast<int>(next + frame_ms - now)) && e.type == SDL_QUIT) end = 0;
    }
    report.print(once ? "floor once" : "floor", frames, seconds);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
