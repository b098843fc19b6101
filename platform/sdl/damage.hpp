#pragma once

// Which pixels of the composed stage a frame changed: the old and the new
// bounds of every item that moved, turned, scaled, faded, changed picture,
// appeared, went or changed its place in the stacking order.

#include <SDL.h>

#include <vector>

#include "platform/sdl/stage_renderer.hpp"

namespace hrx {

// Regions outside of which `before` and `after` draw the same pixels.
std::vector<SDL_Rect> changed_regions(const std::vector<DrawItem>& before, const std::vector<DrawItem>& after);

// The regions cut to `area` and merged where they overlap or lie so close that
// one rectangle costs little more; no two results overlap.
std::vector<SDL_Rect> merge_regions(std::vector<SDL_Rect> regions, const SDL_Rect& area);

}  // namespace hrx
