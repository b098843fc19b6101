/*
 * Draws a runtime's stage into memory and writes it as a PNG, with no window. render_screenshot
 * composes the pixels at the stage's rounded size and passes them to save_png, which takes any
 * 32-bit ARGB buffer with unpadded rows.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <vector>

#include "platform/sdl/output_file.hpp"
#include "platform/sdl/sdl_app.hpp"
#include "platform/sdl/stage_canvas.hpp"
#include "platform/sdl/stage_renderer.hpp"

namespace hrx {

namespace {

struct TtfSession {
    bool ok = TTF_Init() == 0;
    ~TtfSession() {
        if (ok) TTF_Quit();
    }
};

}  // namespace

bool render_screenshot(Runtime& rt, const std::string& png, std::string& error) {
    TtfSession ttf;
    if (!ttf.ok) {
        error = std::string("cannot start the text renderer: ") + TTF_GetError();
        return false;
    }
    int width = static_cast<int>(std::lround(rt.stage_width())),
        height = static_cast<int>(std::lround(rt.stage_height()));
    std::vector<compose::Pixel> pixels;
    {
        StageRenderer stage(font_path_for(rt));
        compose_whole(pixels, width, height, stage.collect_complete(rt, 1).items);
    }
    return save_png(pixels.data(), width, height, png, error);
}

bool save_png(const compose::Pixel* pixels, int width, int height, const std::string& png, std::string& error) {
    // The surface borrows the caller's pixels, which must outlive it; a row of 960 pixels is 3840
    // bytes.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<compose::Pixel*>(pixels), width, height, 32,
                                                        width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        error = std::string("cannot make a picture to save: ") + SDL_GetError();
        return false;
    }
    std::FILE* file = open_output_file(png, error);
    // SDL_FALSE keeps the FILE open when saving frees the SDL_RWops, leaving close_output_file to
    // close it.
    SDL_RWops* out = file ? SDL_RWFromFP(file, SDL_FALSE) : nullptr;
    bool ok = out && IMG_SavePNG_RW(s, out, 1) == 0;
    if (file && !ok) error = "cannot write " + png + ": " + IMG_GetError();
    SDL_FreeSurface(s);
    // The close stands before `&& ok` so that it runs after a failed save too.
    if (file) ok = close_output_file(file, png, error) && ok;
    return ok;
}

}  // namespace hrx
