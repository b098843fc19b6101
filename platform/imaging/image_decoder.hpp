#pragma once

// Decoding the art's pictures with SDL_image, shared by both platforms: the
// hit shapes need them headless too.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/movie.hpp"
#include "platform/compose/compositor.hpp"

struct SDL_Surface;

namespace hrx {

// The picture as a 32-bit RGBA surface of the given pixel size (SVG is
// rasterised at that size, PNG scaled to it); nullptr with `error` set if it
// cannot be read. The caller frees it with SDL_FreeSurface.
SDL_Surface* decode_picture(const std::string& path, int width, int height, std::string& error);

// The surface, which it takes and frees, as the compositor's premultiplied
// picture; empty if it cannot be converted or is too large.
compose::Picture premultiplied(SDL_Surface* s);

// The same as the compositor's premultiplied picture; empty with `error` set
// if it cannot be read.
compose::Picture decode_premultiplied(const std::string& path, int width, int height, std::string& error);

// The same from the file's bytes, already read.
compose::Picture decode_premultiplied(const std::string& path, const std::string& bytes, int width, int height,
                                      std::string& error);

// The picture file's bytes; false with `error` set, as the decoders say it.
bool read_picture_file(const std::string& path, std::string& bytes, std::string& error);

// The alpha of a decoded picture, as decode_alpha_mask gives it.
AlphaMask alpha_mask_of(const compose::Picture& p);

// SVG pictures rasterised so far by this process, on every thread: what a
// start or a scene costs in decoding.
std::uint64_t svg_pictures_rasterised();

// What decodes pictures, in words that change with anything that changes
// the decoded pixels: SDL's and SDL_image's versions and this decoder's.
std::string picture_decoder_version();

// The alpha channel of the graphic at its nominal size.
std::optional<AlphaMask> decode_alpha_mask(const GraphicAsset& g);

// Decodes the graphic once at its nominal size, as drawing would; false with
// `error` set when it cannot be drawn.
bool can_decode(const GraphicAsset& g, std::string& error);

}  // namespace hrx
