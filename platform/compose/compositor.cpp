#include "platform/compose/compositor.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace hrx::compose {

namespace {

// Texel coordinates are fixed point with this many fraction bits.
constexpr int kFraction = 24;
constexpr double kOne = 1 << kFraction;
constexpr std::int64_t kOneTexel = std::int64_t{1} << kFraction;
// Beyond these a quad or a picture is taken as broken and draws nothing;
// they keep every sum below in 64 bits.
constexpr double kMaxCoordinate = 1 << 22;      // pixels
constexpr double kMaxTexelsPerPixel = 1 << 16;  // a picture drawn that much smaller
constexpr double kMaxTexelAtOrigin = double(std::int64_t{1} << 36);
constexpr int kMaxSide = 1 << 14;  // of a picture and of a target
constexpr double kMinArea = 1e-6;  // square pixels

std::uint32_t div255(std::uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

// Two channels at a time, each in 16 bits of a 32-bit word.
constexpr std::uint32_t kLanes = 0x00FF00FF;

// a + (b - a) * w / 256 per channel, w from 0 to 256 (0 gives a exactly).
inline Pixel lerp(Pixel a, Pixel b, std::uint32_t w) {
    std::uint32_t rb = ((a & kLanes) * (256 - w) + (b & kLanes) * w + 0x00800080) >> 8 & kLanes;
    std::uint32_t ag = (((a >> 8) & kLanes) * (256 - w) + ((b >> 8) & kLanes) * w + 0x00800080) >> 8 & kLanes;
    return rb | ag << 8;
}

// Colour by `colour` / 256, alpha by `alpha` / 256; colour <= alpha keeps the
// pixel premultiplied.
inline Pixel modulate(Pixel p, std::uint32_t colour, std::uint32_t alpha) {
    std::uint32_t a = ((p >> 24) * alpha) >> 8;
    std::uint32_t rb = ((p & kLanes) * colour) >> 8 & kLanes;
    std::uint32_t g = (((p >> 8) & 0xFF) * colour) >> 8;
    return a << 24 | rb | g << 8;
}

// Source over destination, premultiplied; the sum stays within a byte per
// channel because the source's colours never exceed its alpha.
inline Pixel over(Pixel s, Pixel d) {
    std::uint32_t k = 255 - (s >> 24);
    std::uint32_t rb = (d & kLanes) * k + 0x00800080;
    rb = (rb + ((rb >> 8) & kLanes)) >> 8 & kLanes;
    std::uint32_t ag = ((d >> 8) & kLanes) * k + 0x00800080;
    ag = (ag + ((ag >> 8) & kLanes)) >> 8 & kLanes;
    return s + (rb | ag << 8);
}

// Four pixels at a time in the compilers' portable vectors: as 16-bit
// lanes the channels multiply in one instruction each on SSE2 and NEON
// alike, where plain loops get 32-bit multiplies. Each step computes what
// the one-pixel functions above compute, bit for bit.
using Four = std::uint32_t __attribute__((vector_size(16)));
using Lanes = std::uint16_t __attribute__((vector_size(16)));
constexpr int kWide = 4;

inline Four load(const Pixel* p) {
    Four v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline void store(Pixel* p, Four v) { std::memcpy(p, &v, sizeof v); }
// Blue and red, or green and alpha, of each pixel in two 16-bit lanes.
inline Lanes blue_red(Four p) { return (Lanes)(p & kLanes); }
inline Lanes green_alpha(Four p) { return (Lanes)((p >> 8) & kLanes); }
inline Four joined(Lanes br, Lanes ga) { return (Four)br | (Four)ga << 8; }
// A weight from 0 to 256 in both lanes of each pixel.
inline Lanes weights(Four w) { return (Lanes)(w | w << 16); }

inline Four lerp(Four a, Four b, Lanes w) {
    const Lanes rest = 256 - w;
    return joined((blue_red(a) * rest + blue_red(b) * w + 128) >> 8,
                  (green_alpha(a) * rest + green_alpha(b) * w + 128) >> 8);
}

inline Four modulate(Four p, Lanes colour, Lanes colour_alpha) {
    return joined((blue_red(p) * colour) >> 8, (green_alpha(p) * colour_alpha) >> 8);
}

inline Lanes scaled_255(Lanes x, Lanes k) {
    const Lanes y = x * k + 128;
    return (y + (y >> 8)) >> 8;
}

inline Four over(Four s, Four d) {
    const Lanes k = weights(255 - (s >> 24));
    return s + joined(scaled_255(blue_red(d), k), scaled_255(green_alpha(d), k));
}

std::int64_t ceil_div(std::int64_t n, std::int64_t d) { return n >= 0 ? (n + d - 1) / d : -((-n) / d); }
std::int64_t floor_div(std::int64_t n, std::int64_t d) { return n >= 0 ? n / d : -((-n + d - 1) / d); }

// One texel coordinate over the pixels: a + b * x + c * y at the centre of
// pixel (x, y); covered while lo <= it < hi.
struct Axis {
    std::int64_t a = 0, b = 0, c = 0, lo = 0, hi = 0;

    // The x of row `y` where this axis covers, as [first, last) within [from, to).
    void span(int y, int from, int to, int& first, int& last) const {
        std::int64_t row = a + c * y, f = from, l = to;
        if (b == 0) {
            if (row < lo || row >= hi) l = f;
        } else if (b > 0) {
            f = std::max(f, ceil_div(lo - row, b));
            l = std::min(l, ceil_div(hi - row, b));
        } else {
            f = std::max(f, floor_div(row - hi, -b) + 1);
            l = std::min(l, floor_div(row - lo, -b) + 1);
        }
        first = static_cast<int>(std::max<std::int64_t>(f, first));
        last = static_cast<int>(std::min<std::int64_t>(l, last));
    }
};

// Everything a quad's pixels depend on, worked out once per quad.
struct Prepared {
    Axis u, v;
    Rect box;
    std::uint32_t colour = 256, alpha = 256;  // out of 256
    bool aligned = false;                     // each pixel is one texel, unfiltered
    bool moved = false;                       // samples step one texel along a row
};

bool finite_within(double x, double limit) { return std::isfinite(x) && std::fabs(x) <= limit; }

bool fixed(double value, double limit, std::int64_t& out) {
    if (!finite_within(value, limit)) return false;
    out = std::llround(value * kOne);
    return true;
}

bool prepare(const Picture& picture, const Quad& q, Prepared& p) {
    p.box = bounds(q);
    if (p.box.empty() || picture.empty() || q.alpha == 0) return false;
    if (!finite_within(q.u0, kMaxSide) || !finite_within(q.u1, kMaxSide) || !finite_within(q.v0, kMaxSide) ||
        !finite_within(q.v1, kMaxSide))
        return false;
    double ex = q.top_right.x - q.top_left.x, ey = q.top_right.y - q.top_left.y;
    double fx = q.bottom_left.x - q.top_left.x, fy = q.bottom_left.y - q.top_left.y;
    double det = ex * fy - ey * fx;
    if (!(std::fabs(det) >= kMinArea)) return false;
    // (s, t) in [0, 1) across the parallelogram, at the centre of pixel (0, 0) and per step.
    double dx = 0.5 - q.top_left.x, dy = 0.5 - q.top_left.y;
    double s0 = (dx * fy - dy * fx) / det, t0 = (ex * dy - ey * dx) / det;
    double du = q.u1 - q.u0, dv = q.v1 - q.v0;
    auto axis = [](Axis& out, double origin, double per_x, double per_y, double lo, double hi) {
        if (!fixed(origin, kMaxTexelAtOrigin, out.a) || !fixed(per_x, kMaxTexelsPerPixel, out.b) ||
            !fixed(per_y, kMaxTexelsPerPixel, out.c))
            return false;
        out.lo = std::llround(lo * kOne);
        out.hi = std::llround(hi * kOne);
        return out.lo < out.hi;
    };
    if (!axis(p.u, q.u0 + s0 * du, du * fy / det, -du * fx / det, std::max(q.u0, 0.0),
              std::min(q.u1, double(picture.width()))) ||
        !axis(p.v, q.v0 + t0 * dv, -dv * ey / det, dv * ex / det, std::max(q.v0, 0.0),
              std::min(q.v1, double(picture.height()))))
        return false;
    p.alpha = q.alpha + (q.alpha >> 7);
    p.colour = (p.alpha * (q.shade + (q.shade >> 7)) + 128) >> 8;
    // Half a texel off the centre with whole texel steps: every sample falls
    // on a texel's centre, where filtering gives the texel itself.
    auto on_centres = [](const Axis& a) { return ((a.a >> (kFraction - 16)) & 0xFFFF) == 0x8000; };
    p.aligned =
        p.u.b == kOneTexel && p.u.c == 0 && p.v.b == 0 && p.v.c == kOneTexel && on_centres(p.u) && on_centres(p.v);
    p.moved = p.u.b == kOneTexel && p.v.b == 0;
    return true;
}

// 16.16 sampling position: texel centres fall on whole numbers.
inline std::int32_t sample_position(std::int64_t coordinate) {
    return static_cast<std::int32_t>((coordinate >> (kFraction - 16)) - 0x8000);
}

// Filtered samples are taken in chunks: the four texels around each sample
// gathered first, then blended four at a time.
constexpr int kChunk = 64;

// A weight for each sample, or one for the whole row (a picture only moved
// along it).
struct EachWeight {
    const std::uint32_t* w;
    Lanes four(int i) const { return weights(load(w + i)); }
    std::uint32_t one(int i) const { return w[i]; }
};
struct OneWeight {
    std::uint32_t w;
    Lanes four(int) const { return weights(Four{} + w); }
    std::uint32_t one(int) const { return w; }
};

template <bool kModulate, class Weights>
void blend_samples(Pixel* __restrict out, int n, const Pixel* top_left, const Pixel* top_right,
                   const Pixel* bottom_left, const Pixel* bottom_right, Weights wx, Weights wy, std::uint32_t colour,
                   std::uint32_t alpha) {
    const Lanes colours = weights(Four{} + colour), colour_alpha = (Lanes)(Four{} + (colour | alpha << 16));
    int i = 0;
    for (; i + kWide <= n; i += kWide) {
        const Lanes x = wx.four(i), y = wy.four(i);
        Four s = lerp(lerp(load(top_left + i), load(top_right + i), x),
                      lerp(load(bottom_left + i), load(bottom_right + i), x), y);
        if constexpr (kModulate) s = modulate(s, colours, colour_alpha);
        store(out + i, over(s, load(out + i)));
    }
    for (; i < n; ++i) {
        Pixel s = lerp(lerp(top_left[i], top_right[i], wx.one(i)), lerp(bottom_left[i], bottom_right[i], wx.one(i)),
                       wy.one(i));
        if constexpr (kModulate) s = modulate(s, colour, alpha);
        out[i] = over(s, out[i]);
    }
}

template <bool kModulate>
void filtered_row(Pixel* out, int n, const Picture& picture, std::int64_t u, std::int64_t v, std::int64_t du,
                  std::int64_t dv, std::uint32_t colour, std::uint32_t alpha) {
    const int stride = picture.stride();
    alignas(16) Pixel top_left[kChunk], top_right[kChunk], bottom_left[kChunk], bottom_right[kChunk];
    alignas(16) std::uint32_t wx[kChunk], wy[kChunk];
    for (int done = 0; done < n; done += kChunk) {
        const int m = std::min(kChunk, n - done);
        if (dv == 0) {
            // Along a row of the picture: its two rows found once.
            const std::int32_t sv = sample_position(v);
            const Pixel* top = picture.texel(0, sv >> 16);
            const Pixel* bottom = top + stride;
            std::fill_n(wy, m, (std::uint32_t(sv) >> 8) & 0xFF);
            for (int i = 0; i < m; ++i, u += du) {
                const std::int32_t su = sample_position(u), x = su >> 16;
                top_left[i] = top[x];
                top_right[i] = top[x + 1];
                bottom_left[i] = bottom[x];
                bottom_right[i] = bottom[x + 1];
                wx[i] = (su >> 8) & 0xFF;
            }
        } else {
            for (int i = 0; i < m; ++i, u += du, v += dv) {
                const std::int32_t su = sample_position(u), sv = sample_position(v);
                const Pixel* t = picture.texel(su >> 16, sv >> 16);
                top_left[i] = t[0];
                top_right[i] = t[1];
                bottom_left[i] = t[stride];
                bottom_right[i] = t[stride + 1];
                wx[i] = (su >> 8) & 0xFF;
                wy[i] = (sv >> 8) & 0xFF;
            }
        }
        blend_samples<kModulate>(out + done, m, top_left, top_right, bottom_left, bottom_right, EachWeight{wx},
                                 EachWeight{wy}, colour, alpha);
    }
}

// Filtering at column x of row y reads texels x and x + 1 of rows y and
// y + 1 (the border repeats the edges). How far from x on those windows are
// all clear in row y (0 when the one at x is not), and where in row y the
// next clear run begins.
int clear_windows(const Picture& picture, int x, int y) {
    if (x < 0 || x >= picture.width()) return 0;
    const Picture::Run run = picture.run_at(x, std::clamp(y, 0, picture.height() - 1));
    return run.kind == Coverage::Clear ? run.end - 1 - x : 0;
}
int next_clear(const Picture& picture, int x, int y) {
    if (x < 0) return 0;
    if (x >= picture.width()) return std::numeric_limits<int>::max();
    return picture.next_clear(x, std::clamp(y, 0, picture.height() - 1));
}

// A row whose samples step one texel along a picture's row: the same
// weights throughout, the texels read in place, clear stretches skipped.
template <bool kModulate>
void moved_row(Pixel* out, int n, const Picture& picture, std::int64_t u, std::int64_t v, std::uint32_t colour,
               std::uint32_t alpha) {
    const std::int32_t su = sample_position(u), sv = sample_position(v);
    const int x = su >> 16, y = sv >> 16;
    const Pixel* t = picture.texel(x, y);
    const Pixel* below = t + picture.stride();
    const OneWeight wx{(std::uint32_t(su) >> 8) & 0xFF}, wy{(std::uint32_t(sv) >> 8) & 0xFF};
    for (int i = 0; i < n;) {
        const int clear = std::min(clear_windows(picture, x + i, y), clear_windows(picture, x + i, y + 1));
        if (clear > 0) {
            i += clear;
            continue;
        }
        const int end = std::min(next_clear(picture, x + i + 1, y), next_clear(picture, x + i + 1, y + 1)) - x;
        const int m = std::clamp(end - i, 1, n - i);
        blend_samples<kModulate>(out + i, m, t + i, t + i + 1, below + i, below + i + 1, wx, wy, colour, alpha);
        i += m;
    }
}

void blend_texels(Pixel* __restrict out, int n, const Pixel* texels) {
    int i = 0;
    for (; i + kWide <= n; i += kWide) store(out + i, over(load(texels + i), load(out + i)));
    for (; i < n; ++i) out[i] = over(texels[i], out[i]);
}

void blend_modulated_texels(Pixel* __restrict out, int n, const Pixel* texels, std::uint32_t colour,
                            std::uint32_t alpha) {
    const Lanes colours = weights(Four{} + colour), colour_alpha = (Lanes)(Four{} + (colour | alpha << 16));
    int i = 0;
    for (; i + kWide <= n; i += kWide)
        store(out + i, over(modulate(load(texels + i), colours, colour_alpha), load(out + i)));
    for (; i < n; ++i) out[i] = over(modulate(texels[i], colour, alpha), out[i]);
}

// Texels x to x + n - 1 of row y, one to a pixel: clear runs leave the
// pixels as they are, opaque ones are copied unless the quad is faded or
// shaded.
void aligned_row(Pixel* out, int n, const Picture& picture, int x, int y, std::uint32_t colour, std::uint32_t alpha) {
    const bool modulated = colour != 256 || alpha != 256;
    for (const int end = x + n; x < end;) {
        const Picture::Run run = picture.run_at(x, y);
        const int m = std::min(run.end, end) - x;
        const Pixel* texels = picture.texel(x, y);
        if (run.kind == Coverage::Clear) {
        } else if (modulated) {
            blend_modulated_texels(out, m, texels, colour, alpha);
        } else if (run.kind == Coverage::Opaque) {
            std::memcpy(out, texels, static_cast<std::size_t>(m) * sizeof(Pixel));
        } else {
            blend_texels(out, m, texels);
        }
        out += m;
        x += m;
    }
}

bool usable(const Target& t) {
    return t.pixels && t.width > 0 && t.height > 0 && t.width <= kMaxSide && t.height <= kMaxSide &&
           t.stride >= t.width;
}

}  // namespace

Rect intersect(const Rect& a, const Rect& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

Picture Picture::from_rgba(const std::uint8_t* bytes, int width, int height, int pitch) {
    Picture p;
    if (!bytes || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || pitch < width * 4) return p;
    p.width_ = width;
    p.height_ = height;
    p.texels_.resize(static_cast<std::size_t>(width + 2) * static_cast<std::size_t>(height + 2));
    std::uint32_t all_alpha = 255;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* in = bytes + static_cast<std::ptrdiff_t>(y) * pitch;
        Pixel* out = p.texels_.data() + p.index(0, y);
        for (int x = 0; x < width; ++x, in += 4) {
            std::uint32_t a = in[3];
            all_alpha &= a;
            out[x] = a << 24 | div255(in[0] * a) << 16 | div255(in[1] * a) << 8 | div255(in[2] * a);
        }
        out[-1] = out[0];
        out[width] = out[width - 1];
    }
    const std::size_t row = static_cast<std::size_t>(p.stride()) * sizeof(Pixel);
    std::memcpy(p.texels_.data(), p.texels_.data() + p.index(-1, 0), row);
    std::memcpy(p.texels_.data() + p.index(-1, height), p.texels_.data() + p.index(-1, height - 1), row);
    p.opaque_ = all_alpha == 255;
    p.find_runs();
    return p;
}

Picture Picture::from_texels(int width, int height, bool opaque, const std::function<bool(std::span<Pixel>)>& fill) {
    Picture p;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return p;
    p.width_ = width;
    p.height_ = height;
    p.opaque_ = opaque;
    p.texels_.resize(static_cast<std::size_t>(width + 2) * static_cast<std::size_t>(height + 2));
    if (!fill(p.texels_)) return {};
    p.find_runs();
    return p;
}

namespace {

// Clear or opaque runs shorter than this are drawn as mixed: a run costs a
// lookup and a call, a few texels more blended cost less.
constexpr int kMinRun = 16;

Coverage coverage_of(Pixel p) {
    // Only a texel of all zeros leaves what is beneath exactly as it was.
    if (p == 0) return Coverage::Clear;
    return p >> 24 == 0xFF ? Coverage::Opaque : Coverage::Mixed;
}

std::uint32_t packed(int end, Coverage kind) { return std::uint32_t(end) << 2 | std::uint32_t(kind); }

}  // namespace

void Picture::find_runs() {
    runs_.clear();
    row_runs_.clear();
    if (opaque_ || empty()) return;
    row_runs_.reserve(static_cast<std::size_t>(height_) + 1);
    for (int y = 0; y < height_; ++y) {
        row_runs_.push_back(static_cast<std::uint32_t>(runs_.size()));
        const Pixel* row = texel(0, y);
        Coverage last = Coverage::Mixed;
        for (int x = 0; x < width_;) {
            Coverage kind = coverage_of(row[x]);
            int end = x + 1;
            while (end < width_ && coverage_of(row[end]) == kind) ++end;
            if (end - x < kMinRun) kind = Coverage::Mixed;
            if (kind == last && runs_.size() > row_runs_.back()) runs_.back() = packed(end, kind);
            else runs_.push_back(packed(end, kind));
            last = kind;
            x = end;
        }
    }
    row_runs_.push_back(static_cast<std::uint32_t>(runs_.size()));
    runs_.shrink_to_fit();
}

std::pair<const std::uint32_t*, const std::uint32_t*> Picture::runs_from(int x, int y) const {
    const std::uint32_t* first = runs_.data() + row_runs_[static_cast<std::size_t>(y)];
    const std::uint32_t* last = runs_.data() + row_runs_[static_cast<std::size_t>(y) + 1];
    return {std::upper_bound(first, last, std::uint32_t(x),
                             [](std::uint32_t at, std::uint32_t r) { return at < (r >> 2); }),
            last};
}

Picture::Run Picture::run_at(int x, int y) const {
    if (runs_.empty()) return {width_, opaque_ ? Coverage::Opaque : Coverage::Mixed};
    const std::uint32_t run = *runs_from(x, y).first;
    return {static_cast<int>(run >> 2), static_cast<Coverage>(run & 3)};
}

int Picture::next_clear(int x, int y) const {
    if (runs_.empty() || x >= width_) return width_;
    auto [run, last] = runs_from(x, y);
    // A run that holds x begins before it unless x is where the one before ends.
    int begin = run == runs_.data() + row_runs_[static_cast<std::size_t>(y)] ? 0 : static_cast<int>(run[-1] >> 2);
    for (; run != last; begin = static_cast<int>(*run++ >> 2))
        if (static_cast<Coverage>(*run & 3) == Coverage::Clear && begin >= x) return begin;
    return width_;
}

Rect bounds(const Quad& q) {
    const Point bottom_right{q.top_right.x + q.bottom_left.x - q.top_left.x,
                             q.top_right.y + q.bottom_left.y - q.top_left.y};
    const Point corners[] = {q.top_left, q.top_right, q.bottom_left, bottom_right};
    double left = q.top_left.x, right = left, top = q.top_left.y, bottom = top;
    for (const Point& c : corners) {
        if (!finite_within(c.x, kMaxCoordinate) || !finite_within(c.y, kMaxCoordinate)) return {};
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        top = std::min(top, c.y);
        bottom = std::max(bottom, c.y);
    }
    // A pixel of margin: no rounding of the fixed-point map reaches past it.
    int x = static_cast<int>(std::floor(left)) - 1, y = static_cast<int>(std::floor(top)) - 1;
    return {x, y, static_cast<int>(std::ceil(right)) + 1 - x, static_cast<int>(std::ceil(bottom)) + 1 - y};
}

void fill(const Target& target, const Rect& area, Pixel colour) {
    if (!usable(target)) return;
    Rect r = intersect(area, {0, 0, target.width, target.height});
    for (int y = r.y; y < r.y + r.h; ++y) {
        Pixel* row = target.pixels + static_cast<std::ptrdiff_t>(y) * target.stride + r.x;
        std::fill(row, row + r.w, colour);
    }
}

void draw(const Target& target, const Rect& clip, const Picture& picture, const Quad& quad) {
    if (!usable(target)) return;
    Prepared p;
    if (!prepare(picture, quad, p)) return;
    Rect area = intersect(intersect(clip, {0, 0, target.width, target.height}), p.box);
    const bool modulated = p.colour != 256 || p.alpha != 256;
    for (int y = area.y; y < area.y + area.h; ++y) {
        int first = area.x, last = area.x + area.w;
        p.u.span(y, area.x, area.x + area.w, first, last);
        p.v.span(y, area.x, area.x + area.w, first, last);
        if (first >= last) continue;
        Pixel* out = target.pixels + static_cast<std::ptrdiff_t>(y) * target.stride + first;
        std::int64_t u = p.u.a + p.u.c * y + p.u.b * first, v = p.v.a + p.v.c * y + p.v.b * first;
        if (p.aligned) {
            aligned_row(out, last - first, picture, sample_position(u) >> 16, sample_position(v) >> 16, p.colour,
                        p.alpha);
        } else if (p.moved) {
            if (modulated) moved_row<true>(out, last - first, picture, u, v, p.colour, p.alpha);
            else moved_row<false>(out, last - first, picture, u, v, p.colour, p.alpha);
        } else if (modulated) {
            filtered_row<true>(out, last - first, picture, u, v, p.u.b, p.v.b, p.colour, p.alpha);
        } else {
            filtered_row<false>(out, last - first, picture, u, v, p.u.b, p.v.b, p.colour, p.alpha);
        }
    }
}

bool hides(const Picture& picture, const Quad& quad, const Rect& area) {
    Prepared p;
    if (area.empty() || !picture.opaque() || !prepare(picture, quad, p)) return false;
    // Opaque samples put over anything give themselves, bit for bit.
    if (p.colour != 256 || p.alpha != 256 || p.u.c != 0 || p.v.b != 0) return false;
    // Unturned, u follows x alone and v follows y alone: the pixels covered
    // are a rectangle, and v's rows run in one stretch.
    const int right = area.x + area.w, bottom = area.y + area.h - 1;
    int first = area.x, last = right;
    p.u.span(area.y, area.x, right, first, last);
    if (first != area.x || last != right) return false;
    for (int y : {area.y, bottom}) {
        int row_first = area.x, row_last = right;
        p.v.span(y, area.x, right, row_first, row_last);
        if (row_first != area.x || row_last != right) return false;
    }
    return true;
}

}  // namespace hrx::compose
