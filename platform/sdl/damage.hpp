#pragma once

// Which pixels of the composed stage a frame changed: the old and the new
// bounds of every item that moved, turned, scaled, faded, changed picture,
// appeared, went or changed its place in the stacking order.

#include <SDL.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/sdl/stage_renderer.hpp"

namespace hrx {

// Keeps its working buffers from one frame to the next, so that steady play
// allocates nothing here.
class ChangeFinder {
  public:
    // Regions outside of which `before` and `after` draw the same pixels;
    // valid until the next call.
    const std::vector<SDL_Rect>& changed(const std::vector<DrawItem>& before, const std::vector<DrawItem>& after);

  private:
    // Of `unchanged_`, the entries of its longest strictly increasing run.
    void mark_longest_increasing();

    std::vector<std::pair<const DisplayObject*, std::size_t>> old_index_;  // by object, then index
    std::vector<char> matched_;
    std::vector<std::size_t> unchanged_;  // old indices of the items that look the same, in the new order
    std::vector<std::size_t> tails_, before_;
    std::vector<char> in_order_;
    std::vector<SDL_Rect> regions_;
};

// The regions cut to `area` and merged where they overlap or lie so close that
// one rectangle costs little more; no two results overlap. Works in the
// vector it is given, so one moved in and back reuses its buffer.
std::vector<SDL_Rect> merge_regions(std::vector<SDL_Rect> regions, const SDL_Rect& area);

}  // namespace hrx
