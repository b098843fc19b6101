/*
 * Turns the bytes of an SVG or PNG file into pixels of a requested size. decode_bytes joins
 * loading, conversion and scaling for every caller. The result leaves as a straight-alpha RGBA
 * surface, as the compositor's premultiplied picture, or as an alpha mask taken from either.
 * Surfaces change hands by raw pointer: a function given one either passes it on or frees it.
 */
#include "platform/imaging/image_decoder.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <iostream>

#include "engine/file_read.hpp"
#include "platform/imaging/svg_size.hpp"

namespace hrx {

namespace {

// Raise when what this file makes of a picture's bytes changes: a cached
// picture decoded by an older build is then not served.
constexpr int kDecoderRevision = 1;

std::atomic<std::uint64_t> svgs_rasterised{0};

// The match is case-sensitive and needs something before the suffix: `a.svg` is SVG, while `a.SVG`
// goes to the PNG loader.
bool is_svg(const std::string& path) { return path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0; }

// Takes over `s`, which is freed even when the conversion fails, so callers must use only the
// result. Null passes through, which lets decode_bytes wrap load_picture without a check between.
SDL_Surface* to_rgba(SDL_Surface* s) {
    if (!s || s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
    SDL_Surface* out = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return out;
}

SDL_Surface* load_picture(const std::string& path, const std::string& bytes, int width, int height, std::string& why) {
    if (is_svg(path) && !svg_has_size(bytes)) {
        why = "not an SVG picture with a width and height or a viewBox";
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        why = "empty file";
        return nullptr;
    }
    // Counted before the attempt, so a picture that then fails to rasterise counts too.
    if (is_svg(path)) ++svgs_rasterised;
    SDL_Surface* surface = is_svg(path) ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_LoadTyped_RW(rw, 0, "PNG");
    SDL_RWclose(rw);
    if (!surface) why = IMG_GetError();
    return surface;
}

SDL_Surface* decode_bytes(const std::string& path, const std::string& bytes, int width, int height,
                          std::string& error) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    std::string why;
    SDL_Surface* surface = to_rgba(load_picture(path, bytes, width, height, why));
    if (!surface) {
        error = "cannot read picture " + path + ": " + why;
        return nullptr;
    }
    if (surface->w != width || surface->h != height) {
        SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        // With blending on, the scaled copy would be mixed into the new clear surface: a colour of
        // 200 at alpha 128 would come out near 100, then be darkened again when premultiplied.
        SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
        SDL_BlitScaled(surface, nullptr, scaled, nullptr);
        SDL_FreeSurface(surface);
        surface = scaled;
    }
    return surface;
}

}  // namespace

bool read_picture_file(const std::string& path, std::string& bytes, std::string& error) {
    std::string why;
    if (read_file(path, bytes, why) == FileRead::Ok) return true;
    error = "cannot read picture " + path + ": " + (why.empty() ? "no such file" : why);
    return false;
}

SDL_Surface* decode_picture(const std::string& path, int width, int height, std::string& error) {
    std::string bytes;
    if (!read_picture_file(path, bytes, error)) return nullptr;
    return decode_bytes(path, bytes, width, height, error);
}

compose::Picture premultiplied(SDL_Surface* s) {
    s = to_rgba(s);
    if (!s) return {};
    SDL_LockSurface(s);
    compose::Picture p = compose::Picture::from_rgba(static_cast<const std::uint8_t*>(s->pixels), s->w, s->h, s->pitch);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return p;
}

compose::Picture decode_premultiplied(const std::string& path, const std::string& bytes, int width, int height,
                                      std::string& error) {
    SDL_Surface* s = decode_bytes(path, bytes, width, height, error);
    if (!s) return {};
    // The surface is already RGBA32 here, so nothing is converted and an empty picture means that
    // from_rgba refused the size.
    compose::Picture p = premultiplied(s);
    if (p.empty()) error = "cannot keep picture " + path + ": too large";
    return p;
}

compose::Picture decode_premultiplied(const std::string& path, int width, int height, std::string& error) {
    std::string bytes;
    if (!read_picture_file(path, bytes, error)) return {};
    return decode_premultiplied(path, bytes, width, height, error);
}

// Walks the texels in place from (0, 0), past the border: a picture 10 wide has rows 12 texels
// apart, a step of 48 bytes.
AlphaMask alpha_mask_of(const compose::Picture& p) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(p.texel(0, 0));
    // Alpha is the top byte of the pixel's number, so it lies last in memory on a little-endian
    // machine and first on a big-endian one.
    const std::size_t alpha_byte = std::endian::native == std::endian::little ? 3 : 0;
    return AlphaMask(p.width(), p.height(), first + alpha_byte, sizeof(compose::Pixel),
                     static_cast<std::size_t>(p.stride()) * sizeof(compose::Pixel));
}

std::uint64_t svg_pictures_rasterised() { return svgs_rasterised.load(); }

// Both calls name the libraries loaded at run time, not the headers built against, so replacing a
// shared library changes this text and with it the cache's entry names.
std::string picture_decoder_version() {
    SDL_version sdl{};
    SDL_GetVersion(&sdl);
    const SDL_version* image = IMG_Linked_Version();
    auto text = [](const SDL_version& v) {
        return std::to_string(v.major) + '.' + std::to_string(v.minor) + '.' + std::to_string(v.patch);
    };
    return "SDL " + text(sdl) + ", SDL_image " + text(*image) + ", decoder " + std::to_string(kDecoderRevision);
}

std::optional<AlphaMask> decode_alpha_mask(const GraphicAsset& g) {
    std::string error;
    int w = static_cast<int>(std::ceil(g.width)), h = static_cast<int>(std::ceil(g.height));
    SDL_Surface* s = decode_picture(g.path, w, h, error);
    if (!s) {
        std::cerr << "hrx: " << error << '\n';
        return std::nullopt;
    }
    SDL_LockSurface(s);
    // Byte 3 is alpha on either byte order, because RGBA32 is defined by its order in memory.
    AlphaMask mask(s->w, s->h, static_cast<const std::uint8_t*>(s->pixels) + 3, 4, static_cast<std::size_t>(s->pitch));
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return mask;
}

bool can_decode(const GraphicAsset& g, std::string& error) {
    SDL_Surface* s =
        decode_picture(g.path, static_cast<int>(std::ceil(g.width)), static_cast<int>(std::ceil(g.height)), error);
    if (s) SDL_FreeSurface(s);
    return s != nullptr;
}

}  // namespace hrx
