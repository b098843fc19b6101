#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <memory>

#include "platform/sdl/sdl_app.hpp"
#include "platform/sdl/stage_renderer.hpp"

namespace hrx {

namespace {

struct TtfSession {
    bool ok = TTF_Init() == 0;
    ~TtfSession() {
        if (ok) TTF_Quit();
    }
};

struct SurfaceRenderer {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    SurfaceRenderer(int w, int h) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~SurfaceRenderer() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

}  // namespace

bool render_screenshot(Runtime& rt, const std::string& png, std::string& error) {
    TtfSession ttf;
    if (!ttf.ok) {
        error = std::string("cannot start the text renderer: ") + TTF_GetError();
        return false;
    }
    SurfaceRenderer target(static_cast<int>(std::lround(rt.stage_width())),
                           static_cast<int>(std::lround(rt.stage_height())));
    if (!target.renderer) {
        error = std::string("cannot make a software renderer: ") + SDL_GetError();
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    {
        StageRenderer stage(target.renderer, font_path_for(rt), true);
        stage.draw(rt);
        SDL_RenderFlush(target.renderer);
    }
    if (IMG_SavePNG(target.surface, png.c_str()) != 0) {
        error = "cannot write " + png + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace hrx
