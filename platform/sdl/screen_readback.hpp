#pragma once

// What the screen shows of a window, read back from the display server
// rather than from SDL's copy of what it sent there.

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/compose/compositor.hpp"

namespace hrx {

// Whether this build and the window's video driver can read the screen back
// (X11: XGetImage of the window).
bool can_read_screen(SDL_Window* window);

// The pixels of `area` (window pixels) as the X server holds them, as
// opaque 0xAARRGGBB; empty with `error` set where they cannot be read.
std::vector<compose::Pixel> read_screen(SDL_Window* window, const SDL_Rect& area, std::string& error);

}  // namespace hrx
