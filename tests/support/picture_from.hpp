#pragma once
// A compositor picture from a function of the texel giving straight RGBA
// (0xRRGGBBAA), for tests and benchmarks that need pictures of known pixels.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/compose/compositor.hpp"

namespace hrx::test {

template <class F>
compose::Picture picture_from(int w, int h, F rgba) {
    std::vector<std::uint8_t> bytes(std::size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t c = rgba(x, y);
            std::uint8_t* b = &bytes[(std::size_t(y) * w + x) * 4];
            b[0] = c >> 24, b[1] = c >> 16, b[2] = c >> 8, b[3] = c;
        }
    return compose::Picture::from_rgba(bytes.data(), w, h, w * 4);
}

}  // namespace hrx::test
