#pragma once

// Decoding the art's pictures with SDL_image, shared by both platforms: the
// hit shapes need them headless too.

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

// The alpha channel of the graphic at its nominal size.
std::optional<AlphaMask> decode_alpha_mask(const GraphicAsset& g);

// Decodes the graphic once at its nominal size, as drawing would; false with
// `error` set when it cannot be drawn.
bool can_decode(const GraphicAsset& g, std::string& error);

}  // namespace hrx
