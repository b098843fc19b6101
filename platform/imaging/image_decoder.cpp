#include "platform/imaging/image_decoder.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace hrx {

namespace {

bool is_svg(const std::string& path) {
    return path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
}

SDL_Surface* to_rgba(SDL_Surface* s) {
    if (!s) return nullptr;
    SDL_Surface* out = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return out;
}

}  // namespace

SDL_Surface* decode_picture(const std::string& path, int width, int height, std::string& error) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    SDL_Surface* surface = nullptr;
    if (is_svg(path)) {
        SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
        if (rw) surface = IMG_LoadSizedSVG_RW(rw, width, height);
        if (rw) SDL_RWclose(rw);
    } else {
        surface = IMG_Load(path.c_str());
    }
    surface = to_rgba(surface);
    if (!surface) {
        error = std::string("cannot read picture ") + path + ": " + IMG_GetError();
        return nullptr;
    }
    if (surface->w != width || surface->h != height) {
        SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
        SDL_BlitScaled(surface, nullptr, scaled, nullptr);
        SDL_FreeSurface(surface);
        surface = scaled;
    }
    return surface;
}

std::optional<AlphaMask> decode_alpha_mask(const GraphicAsset& g) {
    std::string error;
    int w = static_cast<int>(std::ceil(g.width)), h = static_cast<int>(std::ceil(g.height));
    SDL_Surface* s = decode_picture(g.path, w, h, error);
    if (!s) {
        std::cerr << "hrx: " << error << '\n';
        return std::nullopt;
    }
    AlphaMask mask;
    mask.width = s->w;
    mask.height = s->h;
    mask.alpha.resize(static_cast<std::size_t>(s->w) * s->h);
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
        for (int x = 0; x < s->w; ++x) mask.alpha[static_cast<std::size_t>(y) * s->w + x] = row[x * 4 + 3];
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return mask;
}

}  // namespace hrx
