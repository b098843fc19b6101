#include "platform/imaging/image_decoder.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iostream>
#include <sstream>

#include "engine/file_read.hpp"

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

// The number an attribute of the root <svg> tag starts with; 0 when it has
// none, or gives a share of a size it does not know ("100%").
double svg_attribute(const std::string& tag, const std::string& name, int index = 0) {
    std::size_t at = 0;
    while ((at = tag.find(name, at)) != std::string::npos) {
        bool starts = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
        std::size_t eq = tag.find_first_not_of(" \t\r\n", at + name.size());
        at += name.size();
        if (!starts || eq == std::string::npos || tag[eq] != '=') continue;
        std::size_t quote = tag.find_first_not_of(" \t\r\n", eq + 1);
        if (quote == std::string::npos || (tag[quote] != '"' && tag[quote] != '\'')) return 0;
        std::string value = tag.substr(quote + 1, tag.find(tag[quote], quote + 1) - quote - 1);
        for (char& c : value)
            if (c == ',') c = ' ';
        std::istringstream in(value);
        double v = 0;
        for (int i = 0; i <= index; ++i)
            if (!(in >> v)) return 0;
        std::string unit;
        in >> unit;
        return std::isfinite(v) && (unit.empty() || unit[0] != '%') ? v : 0;
    }
    return 0;
}

// SDL_image's SVG reader keeps the picture it parsed when it finds no size
// in it, and leaks it; a picture that declares no size is refused first.
bool svg_declares_size(const std::string& text) {
    std::size_t start = text.find("<svg");
    if (start == std::string::npos) return false;
    std::string tag = text.substr(start, text.find('>', start) - start);
    bool sized = svg_attribute(tag, "width") > 0 && svg_attribute(tag, "height") > 0;
    bool boxed = svg_attribute(tag, "viewBox", 2) > 0 && svg_attribute(tag, "viewBox", 3) > 0;
    return sized || boxed;
}

SDL_Surface* load_picture(const std::string& path, int width, int height, std::string& why) {
    std::string bytes;
    if (read_file(path, bytes, why) != FileRead::Ok) {
        if (why.empty()) why = "no such file";
        return nullptr;
    }
    if (is_svg(path) && !svg_declares_size(bytes)) {
        why = "not an SVG picture with a width and height or a viewBox";
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        why = "empty file";
        return nullptr;
    }
    SDL_Surface* surface = is_svg(path) ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_LoadTyped_RW(rw, 0, "PNG");
    SDL_RWclose(rw);
    if (!surface) why = IMG_GetError();
    return surface;
}

}  // namespace

SDL_Surface* decode_picture(const std::string& path, int width, int height, std::string& error) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    std::string why;
    SDL_Surface* surface = to_rgba(load_picture(path, width, height, why));
    if (!surface) {
        error = "cannot read picture " + path + ": " + why;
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

bool can_decode(const GraphicAsset& g, std::string& error) {
    SDL_Surface* s = decode_picture(g.path, static_cast<int>(std::ceil(g.width)), static_cast<int>(std::ceil(g.height)),
                                    error);
    if (s) SDL_FreeSurface(s);
    return s != nullptr;
}

}  // namespace hrx
