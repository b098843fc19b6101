#pragma once

// The window's picture: the stage composed in a render target the size the
// stage is drawn at, brought up to date each frame by redrawing only the
// regions whose items changed, and shown with one copy. Past a share of the
// stage, and whenever the target is new or lost, everything is redrawn.

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/sdl/stage_renderer.hpp"

namespace hrx {

class StageCanvas {
  public:
    // Draws with `stage` on `renderer`, whose logical size is the stage's.
    StageCanvas(SDL_Renderer* renderer, StageRenderer& stage);
    ~StageCanvas();
    StageCanvas(const StageCanvas&) = delete;
    StageCanvas& operator=(const StageCanvas&) = delete;

    // Brings the target up to the stage as it is now. While a picture it
    // needs is still being rasterised, leaves the target as it was and
    // answers Pending, unless `wait` (then it waits for the pictures).
    enum class Result { Pending, Unchanged, Changed };
    Result update(Runtime& rt, bool wait);
    // Copies the target into the window's back buffer, bands around it black.
    void show();
    // The target's contents are gone (device reset, targets reset): the next
    // update makes a new one and draws it whole.
    void lose_target();

    struct Update {
        bool whole = false;  // drawn whole (first, lost, resized or past the share)
        int regions = 0;     // rectangles redrawn otherwise
        double share = 0;    // of the target's pixels redrawn
    };
    const Update& last_update() const { return last_; }
    bool has_picture() const { return target_ && !whole_next_; }

    // The target against the last update's items drawn whole into a second
    // target: "" when every pixel is the same, else what differs.
    std::string compare_with_full_redraw();

  private:
    bool ensure_target();
    void redraw_regions(const std::vector<SDL_Rect>& regions);
    void redraw_whole();

    SDL_Renderer* renderer_;
    StageRenderer& stage_;
    SDL_Texture* target_ = nullptr;
    SDL_Texture* check_ = nullptr;
    int width_ = 0, height_ = 0;
    bool whole_next_ = true;
    std::vector<DrawItem> drawn_;  // what the target shows
    Update last_;
};

// The stage's area in output pixels, rounded as SDL rounds it when it fits a
// logical size into the output.
SDL_Rect letterbox_in_pixels(SDL_Renderer* renderer, int out_w, int out_h);

}  // namespace hrx
