#pragma once

// The window's picture: the stage composed on the CPU in a frame buffer the
// size the stage is drawn at, brought up to date each frame by recomposing
// only the regions whose items changed. Only those regions go out: where
// the system gives the window a surface of its own (X11's shared memory),
// straight to the screen with no GPU at all; else into one texture of a
// renderer, shown with one copy. Past a share of the stage, and whenever the
// size is new, everything is composed anew; a lost texture or surface is
// made again from the frame buffer.

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/compose/compositor.hpp"
#include "platform/sdl/damage.hpp"
#include "platform/sdl/stage_renderer.hpp"

namespace hrx {

class StageCanvas {
  public:
    // Shows the picture with `renderer`, whose logical size is the stage's.
    StageCanvas(SDL_Renderer* renderer, StageRenderer& stage);
    // Shows the picture on `window`'s own surface, the stage letterboxed in it.
    StageCanvas(SDL_Window* window, int stage_width, int stage_height, StageRenderer& stage);
    ~StageCanvas();
    StageCanvas(const StageCanvas&) = delete;
    StageCanvas& operator=(const StageCanvas&) = delete;

    // Brings the picture up to the stage as it is now. While a picture it
    // needs is still being rasterised, leaves it as it was and answers
    // Pending, unless `wait` (then it waits for the pictures).
    enum class Result { Pending, Unchanged, Changed };
    Result update(Runtime& rt, bool wait);
    // Puts the picture on the screen: what changed since the last time, or
    // all of it when `whole` (the window asked for it).
    void present(bool whole);
    // The texture's or the surface's contents are gone (device reset,
    // targets reset, resize): the next update gets the whole frame buffer
    // to a new one.
    void lose_target();

    struct Update {
        bool whole = false;           // composed whole (first, resized or past the share)
        int regions = 0;              // rectangles recomposed otherwise
        double share = 0;             // of the frame's pixels recomposed
        bool uploaded_whole = false;  // the texture or surface got the whole frame
    };
    const Update& last_update() const { return last_; }
    bool has_picture() const { return (texture_ || surface_) && !upload_whole_ && !compose_whole_; }
    // Whether the picture goes through the window's own surface.
    bool on_window_surface() const { return window_ != nullptr; }
    // A point in window coordinates on the stage, for the window's surface
    // (a renderer maps its events itself).
    SDL_Point to_stage(int x, int y) const;

    // The frame buffer against the last update's items composed whole into a
    // second buffer, and against what the renderer (drawn, read back and
    // presented again) or the surface holds: "" when every pixel is the
    // same, else what differs.
    std::string compare_with_full_redraw();
    // What the screen shows of the stage, read back from the display server,
    // against the last update's items composed whole: "" when every pixel is
    // the same, else what differs or why the screen cannot be read.
    std::string compare_screen_with_full_redraw();
    bool can_read_screen() const;
    // Saves what the window shows of the stage, at window resolution.
    bool save_shown(const std::string& png, std::string& error);

  private:
    bool ensure_output();
    bool ensure_texture();
    bool ensure_surface();
    void resize(int width, int height);
    // The regions this update recomposes, into `regions_`; their pixels.
    std::int64_t find_regions(bool whole);
    void let_go_of_drawn_pictures();
    compose::Target frame();
    std::vector<compose::Pixel> frame_pixels();
    void upload(const SDL_Rect* area);
    void fill_bands();
    void copy_rows(const SDL_Rect& from, const SDL_Rect& to);
    // The texture into the back buffer, black bands beside it (renderer path).
    void copy_to_back_buffer();
    std::vector<compose::Pixel> read_shown(std::string& error);
    std::vector<compose::Pixel> read_back_buffer(std::string& error);
    SDL_Window* window() const;

    SDL_Renderer* renderer_ = nullptr;
    SDL_Window* window_ = nullptr;
    int stage_width_ = 0, stage_height_ = 0;
    StageRenderer& stage_;
    SDL_Texture* texture_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Rect box_{};                 // the stage's place on the surface
    std::vector<SDL_Rect> unshown_;  // surface rectangles not yet on the screen
    bool show_whole_ = false;
    int width_ = 0, height_ = 0;
    bool in_place_ = false;                  // the stage composed on the window's surface itself
    std::vector<compose::Pixel> pixels_;     // the composed stage, width_ by height_, when not in place
    SDL_Surface* pixels_surface_ = nullptr;  // pixels_ as a surface, to copy from onto the window's
    bool compose_whole_ = true;
    bool upload_whole_ = true;
    std::vector<DrawItem> drawn_;  // what the frame buffer shows
    bool drawn_pictures_ = false;  // drawn_ still holds its pictures
    // Kept from frame to frame, so that steady play allocates nothing.
    DrawList next_;
    ChangeFinder changes_;
    std::vector<SDL_Rect> regions_;
    Update last_;
};

// The stage's area in output pixels, rounded as SDL rounds it when it fits a
// logical size into the output, and centred.
SDL_Rect letterbox(int logical_w, int logical_h, int out_w, int out_h);
// The same for the renderer's logical size, at (0, 0) as its viewport reads.
SDL_Rect letterbox_in_pixels(SDL_Renderer* renderer, int out_w, int out_h);

// Composes `items` whole (black beneath) into `pixels`, `width` by `height`.
void compose_whole(std::vector<compose::Pixel>& pixels, int width, int height, const std::vector<DrawItem>& items);

// Saves composed pixels as a PNG file; false with `error` set on failure.
bool save_png(const compose::Pixel* pixels, int width, int height, const std::string& png, std::string& error);

}  // namespace hrx
