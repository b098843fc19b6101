#pragma once

// The window's picture: the stage composed on the CPU in a frame buffer the
// size the stage is drawn at, brought up to date each frame by recomposing
// only the regions whose items changed; those regions alone are uploaded
// into one texture, shown with one copy. The GPU does no drawing of its own
// beyond that copy. Past a share of the stage, and whenever the size is new,
// everything is composed anew; a lost texture is made again from the buffer.

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/compose/compositor.hpp"
#include "platform/sdl/stage_renderer.hpp"

namespace hrx {

class StageCanvas {
  public:
    // Draws with `stage` on `renderer`, whose logical size is the stage's.
    StageCanvas(SDL_Renderer* renderer, StageRenderer& stage);
    ~StageCanvas();
    StageCanvas(const StageCanvas&) = delete;
    StageCanvas& operator=(const StageCanvas&) = delete;

    // Brings the picture up to the stage as it is now. While a picture it
    // needs is still being rasterised, leaves it as it was and answers
    // Pending, unless `wait` (then it waits for the pictures).
    enum class Result { Pending, Unchanged, Changed };
    Result update(Runtime& rt, bool wait);
    // Copies the texture into the window's back buffer, bands around it black.
    void show();
    // The texture's contents are gone (device reset, targets reset): the
    // next update makes a new one and uploads the whole frame buffer.
    void lose_target();

    struct Update {
        bool whole = false;           // composed whole (first, resized or past the share)
        int regions = 0;              // rectangles recomposed otherwise
        double share = 0;             // of the frame's pixels recomposed
        bool uploaded_whole = false;  // the texture got the whole frame
    };
    const Update& last_update() const { return last_; }
    bool has_picture() const { return texture_ && !upload_whole_ && !compose_whole_; }

    // The frame buffer against the last update's items composed whole into a
    // second buffer, and against what the texture holds: "" when every pixel
    // is the same, else what differs.
    std::string compare_with_full_redraw();

  private:
    bool ensure_texture();
    compose::Target frame();
    void upload(const SDL_Rect* area);

    SDL_Renderer* renderer_;
    StageRenderer& stage_;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0, height_ = 0;
    std::vector<compose::Pixel> pixels_;  // the composed stage, width_ by height_
    bool compose_whole_ = true;
    bool upload_whole_ = true;
    std::vector<DrawItem> drawn_;  // what the frame buffer shows
    Update last_;
};

// The stage's area in output pixels, rounded as SDL rounds it when it fits a
// logical size into the output.
SDL_Rect letterbox_in_pixels(SDL_Renderer* renderer, int out_w, int out_h);

// Composes `items` whole (black beneath) into `pixels`, `width` by `height`.
void compose_whole(std::vector<compose::Pixel>& pixels, int width, int height, const std::vector<DrawItem>& items);

// Saves composed pixels as a PNG file; false with `error` set on failure.
bool save_png(const compose::Pixel* pixels, int width, int height, const std::string& png, std::string& error);

}  // namespace hrx
