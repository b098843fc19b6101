// The cost of composing one changed region of the stage, against copying
// the same pixels with memcpy: the floor no compositor can beat.
// docs/performance.md records the figures.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/compose/compositor.hpp"
#include "tests/support/picture_from.hpp"

namespace {

using hrx::compose::Picture;
using hrx::compose::Pixel;
using hrx::compose::Quad;
using hrx::compose::Rect;

constexpr int kStageW = 960, kStageH = 640;
// About what a walking figure or a sliding panel changes in a frame.
constexpr Rect kRegion{300, 200, 240, 160};

using hrx::test::picture_from;

// Leaves the low byte zero for the caller to set as alpha: (1, 2) gives 0x07160300.
std::uint32_t colour_at(int x, int y) {
    return std::uint32_t(x * 7) << 24 | std::uint32_t(y * 11) << 16 | std::uint32_t((x ^ y) & 0xFF) << 8;
}

// A backdrop: opaque everywhere.
Picture backdrop(int w, int h) {
    return picture_from(w, h, [](int x, int y) { return colour_at(x, y) | 0xFF; });
}

// A figure: opaque inside an ellipse, a soft edge two texels wide,
// transparent around it, as the art's shapes are.
Picture figure(int w, int h) {
    // The factor min(w, h) / 4 makes alpha climb from 0 to 255 over two texels along the shorter
    // side: at 160 by 160 it is 40, so a point at 0.9875 of the radius gets 0.5, alpha 127.
    return picture_from(w, h, [w, h](int x, int y) {
        double dx = (x + 0.5) / w * 2 - 1, dy = (y + 0.5) / h * 2 - 1;
        double inside = (1 - std::sqrt(dx * dx + dy * dy)) * std::min(w, h) / 4;
        auto a = static_cast<std::uint32_t>(std::clamp(inside, 0.0, 1.0) * 255);
        // Where alpha is zero the colour is dropped too, so the whole texel is 0.
        return a ? colour_at(x, y) | a : 0u;
    });
}

// The quad is given by its top left, top right and bottom left corners, then the source area: the
// whole picture, stretched when w by h is not its own size.
Quad placed(double x, double y, double w, double h, const Picture& p) {
    return {{x, y}, {x + w, y}, {x, y + h}, 0, 0, double(p.width()), double(p.height())};
}

// The target points into pixels, so it must not outlive its Frame.
struct Frame {
    std::vector<Pixel> pixels = std::vector<Pixel>(std::size_t(kStageW) * kStageH, 0xFF000000);
    hrx::compose::Target target() { return {pixels.data(), kStageW, kStageH, kStageW}; }
};

// Counts the region once an iteration, 240 * 160 = 38,400 pixels, however many layers are drawn or
// however little a quad covers, so throughputs compare directly with BM_CopyRegion.
void report(benchmark::State& state) {
    state.SetBytesProcessed(state.iterations() * std::int64_t{kRegion.w} * kRegion.h * std::int64_t{sizeof(Pixel)});
}

void BM_CopyRegion(benchmark::State& state) {
    const Picture from = backdrop(kRegion.w, kRegion.h);
    Frame frame;
    for (auto _ : state) {
        // The region is narrower than the stage, so its rows are copied one by one; the first
        // starts at pixel 200 * 960 + 300 = 192,300.
        for (int y = 0; y < kRegion.h; ++y)
            std::memcpy(&frame.pixels[std::size_t(kRegion.y + y) * kStageW + kRegion.x], from.texel(0, y),
                        kRegion.w * sizeof(Pixel));
        benchmark::ClobberMemory();
    }
    report(state);
}
BENCHMARK(BM_CopyRegion);

// One quad over the whole region.
void compose_quad(benchmark::State& state, const Picture& p, const Quad& q) {
    Frame frame;
    // Nothing clears the frame between iterations, so a translucent quad blends over the previous
    // result.
    for (auto _ : state) {
        hrx::compose::draw(frame.target(), kRegion, p, q);
        benchmark::ClobberMemory();
    }
    report(state);
}

void BM_ComposeOpaque(benchmark::State& state) {
    const Picture p = backdrop(kRegion.w, kRegion.h);
    compose_quad(state, p, placed(kRegion.x, kRegion.y, kRegion.w, kRegion.h, p));
}
BENCHMARK(BM_ComposeOpaque);

// The quad spans 299.6 to 540.6 across and 199.7 to 360.7 down: the extra texel each way keeps the
// region's last column and row fully covered.
void BM_ComposeOpaqueAtAFraction(benchmark::State& state) {
    const Picture p = backdrop(kRegion.w + 1, kRegion.h + 1);
    compose_quad(state, p, placed(kRegion.x - 0.4, kRegion.y - 0.3, kRegion.w + 1, kRegion.h + 1, p));
}
BENCHMARK(BM_ComposeOpaqueAtAFraction);

void BM_ComposeFigure(benchmark::State& state) {
    const Picture p = figure(kRegion.w, kRegion.h);
    compose_quad(state, p, placed(kRegion.x, kRegion.y, kRegion.w, kRegion.h, p));
}
BENCHMARK(BM_ComposeFigure);

void BM_ComposeFigureAtAFraction(benchmark::State& state) {
    const Picture p = figure(kRegion.w + 1, kRegion.h + 1);
    compose_quad(state, p, placed(kRegion.x - 0.4, kRegion.y - 0.3, kRegion.w + 1, kRegion.h + 1, p));
}
BENCHMARK(BM_ComposeFigureAtAFraction);

void BM_ComposeFaded(benchmark::State& state) {
    const Picture p = backdrop(kRegion.w, kRegion.h);
    Quad q = placed(kRegion.x, kRegion.y, kRegion.w, kRegion.h, p);
    q.alpha = 128;
    compose_quad(state, p, q);
}
BENCHMARK(BM_ComposeFaded);

// Stretches 192 by 128 texels to 240 by 160, a step of 0.8 texel for each pixel.
void BM_ComposeScaled(benchmark::State& state) {
    const Picture p = figure(kRegion.w * 4 / 5, kRegion.h * 4 / 5);
    compose_quad(state, p, placed(kRegion.x, kRegion.y, kRegion.w, kRegion.h, p));
}
BENCHMARK(BM_ComposeScaled);

// A square of side 128, turned 0.3 radians about its corner at (420, 200). The source area is 128
// texels a side as well, so the picture is turned but not scaled. Its lowest corner lands near y =
// 360, the region's lower edge.
void BM_ComposeTurned(benchmark::State& state) {
    const Picture p = figure(kRegion.h, kRegion.h);
    const double c = std::cos(0.3), s = std::sin(0.3), side = kRegion.h * 0.8;
    const double x = kRegion.x + kRegion.w / 2.0, y = kRegion.y;
    compose_quad(state, p, {{x, y}, {x + side * c, y + side * s}, {x - side * s, y + side * c}, 0, 0, side, side});
}
BENCHMARK(BM_ComposeTurned);

// A region of a scene as the window recomposes it: cleared, the backdrop
// through the region, a figure walking at a fractional offset, another
// standing still.
void BM_ComposeSceneRegion(benchmark::State& state) {
    const Picture back = backdrop(kStageW, kStageH), walker = figure(120, 160), still = figure(100, 140);
    const Quad back_q = placed(0, 0, kStageW, kStageH, back);
    const Quad walker_q = placed(kRegion.x + 40.35, kRegion.y + 0.5, 120, 160, walker);
    const Quad still_q = placed(kRegion.x + 150, kRegion.y + 10, 100, 140, still);
    Frame frame;
    for (auto _ : state) {
        // Drawn back to front; the fill makes each iteration start from the same pixels.
        hrx::compose::fill(frame.target(), kRegion, 0xFF000000);
        hrx::compose::draw(frame.target(), kRegion, back, back_q);
        hrx::compose::draw(frame.target(), kRegion, walker, walker_q);
        hrx::compose::draw(frame.target(), kRegion, still, still_q);
        benchmark::ClobberMemory();
    }
    report(state);
}
BENCHMARK(BM_ComposeSceneRegion);

}  // namespace
