/*
 * Builds the tap mask of a picture and answers lookups by frame, label or class name, where a miss
 * gives null, nullopt or an empty string rather than an error.
 */
#include "engine/movie.hpp"

namespace hrx {

AlphaMask::AlphaMask(int width, int height, const std::uint8_t* alpha, std::size_t pixel_bytes, std::size_t row_bytes)
    : width_(width), height_(height), covered_(static_cast<std::size_t>(width) * height) {
    // i fills the mask without gaps, while row steps by row_bytes, which may be wider than the
    // pixels.
    std::size_t i = 0;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = alpha + static_cast<std::size_t>(y) * row_bytes;
        for (int x = 0; x < width; ++x)
            covered_[i++] = row[static_cast<std::size_t>(x) * pixel_bytes] >= kCoveringAlpha;
    }
}

const Keyframe* Layer::key_at(int frame) const {
    for (auto& k : keys)
        if (frame >= k.frame && frame <= k.last) return &k;
    return nullptr;
}

std::optional<int> ClipClass::frame_of(const std::string& label) const {
    auto it = labels.find(label);
    if (it == labels.end()) return std::nullopt;
    return it->second;
}

std::string ClipClass::label_at(int frame) const {
    std::string found;
    // Starting at 0 lets a label on frame 1 win: with labels at 1 and 10, frame 7 gives the one at
    // 1.
    int best = 0;
    for (auto& [l, f] : labels)
        if (f <= frame && f > best) {
            best = f;
            found = l;
        }
    return found;
}

const ClipClass* Movie::find_class(const std::string& cls) const {
    auto it = classes.find(cls);
    return it == classes.end() ? nullptr : &it->second;
}

}  // namespace hrx
