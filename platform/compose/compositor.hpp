#pragma once

// Composes pictures into a 32-bit frame buffer on the CPU: textured quads
// (an affine image of a picture's rectangle) sampled bilinearly, modulated
// for opacity and shade, blended source-over on premultiplied pixels.
//
// Clip-exact: a pixel's value depends only on the quad and the pixel, never
// on the clip it is drawn through, so redrawing a region gives the pixels a
// whole redraw gives. The inverse map from pixels to texels is fixed point,
// rounded once per quad, and a pixel is covered when its centre maps inside
// the picture's rectangle, edges half open.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <span>
#include <utility>
#include <vector>

namespace hrx::compose {

// 0xAARRGGBB, colour premultiplied by alpha.
using Pixel = std::uint32_t;

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    friend bool operator==(const Rect&, const Rect&) = default;
};
Rect intersect(const Rect& a, const Rect& b);

// How the texels of a run of a picture's row cover what is beneath them.
enum class Coverage : std::uint8_t { Clear, Opaque, Mixed };

// A picture in premultiplied pixels. It keeps a border of one texel copied
// from its edges, so sampling at the edge needs no clamping. Each row is
// cut once into runs of clear, opaque and mixed texels, so drawing can skip
// and copy whole runs.
class Picture {
  public:
    Picture() = default;
    // Straight-alpha bytes R, G, B, A, `pitch` bytes a row; an empty picture
    // for a zero or too large size.
    static Picture from_rgba(const std::uint8_t* bytes, int width, int height, int pitch);
    // A picture whose texels, border included (stride() a row, height() + 2
    // rows), `fill` writes in place, every one of them, as when read from a
    // file; empty for a zero or too large size or when `fill` returns false.
    static Picture from_texels(int width, int height, bool opaque, const std::function<bool(std::span<Pixel>)>& fill);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0; }
    bool opaque() const { return opaque_; }
    Pixel at(int x, int y) const { return texels_[index(x, y)]; }
    std::size_t bytes() const { return texels_.size() * sizeof(Pixel); }
    // Every texel, border included, row by row.
    std::span<const Pixel> texels() const { return texels_; }

    // Texel (x, y) with x and y from -1 to the size (the border).
    const Pixel* texel(int x, int y) const { return texels_.data() + index(x, y); }
    int stride() const { return width_ + 2; }

    // The run of row `y` (0 to height - 1) that holds texel `x` (0 to
    // width - 1): texels x to `end` - 1 are all of its kind. Short runs of
    // clear or opaque texels count as mixed.
    struct Run {
        int end = 0;
        Coverage kind = Coverage::Mixed;
    };
    Run run_at(int x, int y) const;
    // Where the first clear run of row `y` that begins at `x` or later
    // begins; the width when there is none.
    int next_clear(int x, int y) const;

  private:
    void find_runs();
    // Row y's runs from the one that holds texel x, and the row's end.
    std::pair<const std::uint32_t*, const std::uint32_t*> runs_from(int x, int y) const;
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y + 1) * static_cast<std::size_t>(stride()) + static_cast<std::size_t>(x + 1);
    }
    // Every texel is written before it is read: new buffers are not cleared
    // first, which for a picture read from a file would touch its pages twice.
    template <class T>
    struct Unset : std::allocator<T> {
        template <class U>
        struct rebind {
            using other = Unset<U>;
        };
        template <class U>
        void construct(U* p) noexcept {
            ::new (static_cast<void*>(p)) U;
        }
        template <class U, class... Args>
        void construct(U* p, Args&&... args) {
            ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
        }
    };
    int width_ = 0, height_ = 0;
    bool opaque_ = false;
    std::vector<Pixel, Unset<Pixel>> texels_;
    // Row y's runs are runs_[row_runs_[y]] up to runs_[row_runs_[y + 1]],
    // each its end << 2 | its kind; none for an opaque picture.
    std::vector<std::uint32_t> runs_;
    std::vector<std::uint32_t> row_runs_;
};

struct Point {
    double x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// The texel rectangle [u0, u1) x [v0, v1) of a picture drawn as the
// parallelogram whose corners (u0, v0), (u1, v0) and (u0, v1) land on
// `top_left`, `top_right` and `bottom_left`, in pixels.
struct Quad {
    Point top_left, top_right, bottom_left;
    double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    std::uint8_t alpha = 255;  // opacity
    std::uint8_t shade = 255;  // colours scaled by shade / 255 (a pressed object)
    friend bool operator==(const Quad&, const Quad&) = default;
};

// Every pixel the quad can cover (empty for a quad that draws nothing).
Rect bounds(const Quad& quad);

// A frame buffer: `stride` pixels from one row to the next.
struct Target {
    Pixel* pixels = nullptr;
    int width = 0, height = 0;
    int stride = 0;
};

void fill(const Target& target, const Rect& area, Pixel colour);
// Draws the quad over what the target holds, only inside `clip`.
void draw(const Target& target, const Rect& clip, const Picture& picture, const Quad& quad);
// Whether drawing the quad gives every pixel of `area` a value of its own,
// whatever was beneath: an opaque picture, neither faded nor shaded nor
// turned, covering the whole area.
bool hides(const Picture& picture, const Quad& quad, const Rect& area);

}  // namespace hrx::compose
