// The changed-pixels floor: a bare SDL2 program that, at the game's 12 frames
// a second and paced like its loop, moves a 120 by 160 rectangle one step
// across a 960 by 640 window and puts on the screen only the pixels that
// changed (where the rectangle was and where it is now). On the window's own
// surface (SDL_UpdateWindowSurfaceRects), or with --texture through one
// texture of a renderer (SDL_UpdateTexture of those pixels, one copy, a
// present): the game's two ways of showing its picture.
// Usage: bench_sdl_changed [SECONDS] [--texture]

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench/sdl/bench_clock.hpp"
#include "bench/sdl/frame_pacing.hpp"

namespace {

constexpr int kWidth = 960, kHeight = 640, kRectW = 120, kRectH = 160, kStep = 24;
constexpr Uint32 kBackground = 0xffe0c0a0;

SDL_Rect rectangle_at(long long tick) {
    int span = kWidth - kRectW;
    return {static_cast<int>(tick * kStep % span), (kHeight - kRectH) / 2, kRectW, kRectH};
}

void fill(std::vector<Uint32>& pixels, const SDL_Rect& r, Uint32 colour) {
    for (int y = r.y; y < r.y + r.h; ++y)
        std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * kWidth + r.x, r.w, colour);
}

// Where the rectangle was and where it is, in one rectangle, or the whole
// window on the first frame.
SDL_Rect draw_tick(std::vector<Uint32>& pixels, long long tick) {
    SDL_Rect now = rectangle_at(tick);
    if (tick == 0) {
        fill(pixels, {0, 0, kWidth, kHeight}, kBackground);
        fill(pixels, now, 0xff3050d0);
        return {0, 0, kWidth, kHeight};
    }
    SDL_Rect was = rectangle_at(tick - 1), changed;
    fill(pixels, was, kBackground);
    fill(pixels, now, 0xff3050d0 + static_cast<Uint32>(tick % 64) * 0x10000);
    SDL_UnionRect(&was, &now, &changed);
    return changed;
}

}  // namespace

int main(int argc, char** argv) {
    hrx::bench::Report report;
    double seconds = argc > 1 ? std::atof(argv[1]) : 10;
    bool texture_path = argc > 2 && std::strcmp(argv[2], "--texture") == 0;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("changed pixels", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                          kHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return 1;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    SDL_Surface* surface = nullptr;
    if (texture_path) {
        renderer = SDL_CreateRenderer(window, -1, 0);
        if (renderer) SDL_RenderSetLogicalSize(renderer, kWidth, kHeight);
        texture = renderer
                      ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kWidth, kHeight)
                      : nullptr;
    } else {
        surface = SDL_GetWindowSurface(window);
    }
    if (!texture && (!surface || surface->format->BytesPerPixel != 4 || surface->w < kWidth || surface->h < kHeight)) {
        std::fprintf(stderr, "no %s: %s\n", texture_path ? "texture" : "window surface of 32-bit pixels",
                     SDL_GetError());
        return 1;
    }
    std::vector<Uint32> pixels(static_cast<std::size_t>(kWidth) * kHeight);
    long long frames = 0;
    hrx::bench::every_frame_tick(seconds, [&](long long tick) {
        SDL_Rect changed = draw_tick(pixels, tick);
        const Uint32* from = pixels.data() + static_cast<std::ptrdiff_t>(changed.y) * kWidth + changed.x;
        if (texture) {
            SDL_UpdateTexture(texture, &changed, from, kWidth * 4);
            SDL_RenderCopy(renderer, texture, nullptr, nullptr);
            SDL_RenderPresent(renderer);
        } else {
            auto* to = static_cast<Uint8*>(surface->pixels) + changed.y * surface->pitch + changed.x * 4;
            for (int y = 0; y < changed.h; ++y)
                std::memcpy(to + y * surface->pitch, from + static_cast<std::ptrdiff_t>(y) * kWidth, changed.w * 4);
            SDL_UpdateWindowSurfaceRects(window, &changed, 1);
        }
        if (++frames == 1) report.first_frame();
    });
    report.print(texture ? "changed pixels, texture" : "changed pixels, window surface", frames, seconds);
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
