#pragma once

// The game's pace for the bare SDL programs: a frame tick 12 times a second,
// sleeping in SDL_WaitEventTimeout between ticks as the game's loop does.

#include <SDL.h>

namespace hrx::bench {

constexpr Uint64 kFrameMs = 1000 / 12;

// Calls `tick(n)` for n = 0, 1, ... at that pace for `seconds`, or until
// the window is closed.
template <class Tick>
void every_frame_tick(double seconds, Tick tick) {
    Uint64 begin = SDL_GetTicks64(), end = begin + static_cast<Uint64>(seconds * 1000);
    long long n = 0;
    for (Uint64 next = begin; SDL_GetTicks64() < end; next += kFrameMs) {
        tick(n++);
        SDL_Event e;
        for (Uint64 now = SDL_GetTicks64(); now < next + kFrameMs; now = SDL_GetTicks64())
            if (SDL_WaitEventTimeout(&e, static_cast<int>(next + kFrameMs - now)) && e.type == SDL_QUIT) end = 0;
    }
}

}  // namespace hrx::bench
