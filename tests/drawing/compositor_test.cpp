// The CPU compositor: a quad drawn through many small clips gives the very
// pixels it gives drawn whole, and only inside its bounds; aligned pictures
// are copied exactly, filtering premultiplied pixels leaves no dark fringe,
// opacity and shade scale what they should; broken input draws nothing; an
// opaque unturned quad tells where it hides all beneath it.

#include "platform/compose/compositor.hpp"
#include "tests/support/picture_from.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace hrx::compose {
namespace {

// A picture in memory to draw on, held row by row without padding, so pixel (x, y) lies at y *
// width + x. A Frame made without a colour is opaque black, which the tests also use as the
// untouched state to compare with.
struct Frame {
    int width, height;
    std::vector<Pixel> pixels;
    Frame(int w, int h, Pixel colour = 0xFF000000) : width(w), height(h), pixels(std::size_t(w) * h, colour) {}
    // The target borrows the vector's memory, so it is good only while the frame lives and its
    // pixels are not resized. The last value is the row length counted in pixels, here equal to
    // the width; the broken input test passes a shorter one.
    Target target() { return {pixels.data(), width, height, width}; }
    Pixel at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

// Pixels hold alpha at shift 24, red at 16, green at 8 and blue at 0. This differs from the values
// given to picture_from, which have red in the top byte and alpha in the lowest.
int channel(Pixel p, int shift) { return (p >> shift) & 0xFF; }

using hrx::test::picture_from;

// Colours and opacity that vary texel by texel, a transparent border, a
// half transparent band.
Picture art() {
    // The factors keep each channel within its byte: red reaches at most 35 * 7 = 245 inside the
    // border and green 22 * 11 = 242. The product for blue can pass 255, hence its mask; unmasked
    // it would spill into green.
    return picture_from(37, 23, [](int x, int y) -> std::uint32_t {
        // The left, top and right edges are clear, but the bottom row is not: it belongs to the
        // half transparent band of rows 16 to 22. A quad of this picture therefore has both soft
        // and hard edges.
        if (x == 0 || y == 0 || x == 36) return 0;
        std::uint32_t a = y > 15 ? 128 : 255;
        return std::uint32_t(x * 7) << 24 | std::uint32_t(y * 11) << 16 | std::uint32_t((x * y) & 0xFF) << 8 | a;
    });
}

// The same, opaque throughout.
Picture opaque_art() {
    return picture_from(37, 23, [](int x, int y) -> std::uint32_t {
        return std::uint32_t(x * 7) << 24 | std::uint32_t(y * 11) << 16 | std::uint32_t((x * y) & 0xFF) << 8 | 0xFF;
    });
}

// Rows of clear, opaque and mixed runs longer than a few texels, a row
// without any, and one clear texel inside an opaque run.
Picture runs() {
    // Red runs from 20 to 227 and green from 0 to 207, so neighbouring texels differ and a picture
    // shifted by one texel would show. Blue is the same throughout the coloured texels.
    return picture_from(70, 24, [](int x, int y) -> std::uint32_t {
        std::uint32_t colour = std::uint32_t(x * 3 + 20) << 24 | std::uint32_t(y * 9) << 16 | 0x4000;
        // In this row alpha climbs from 40 to 247, so it holds neither a clear nor an opaque
        // texel. The test has to come before the split by columns below, which would give the row
        // the usual three runs.
        if (y == 7) return colour | std::uint32_t(x * 3 + 40);
        // Column 33 lies within the opaque run of columns 20 to 49, so this line must stay above
        // the test for x < 50. It breaks the run in two around a single texel.
        if (y == 11 && x == 33) return 0;
        if (x < 20) return 0;
        if (x < 50) return colour | 0xFF;
        return colour | std::uint32_t(x * 2 + 60);
    });
}

// Gives three corners, the fourth following from them as in a parallelogram, with the whole
// picture as texture rectangle. With y pointing down, positive degrees turn clockwise: placed(90,
// 5, 37, 23, 90, p) puts the top right corner at (90, 42) and the bottom left at (67, 5). At 0
// degrees sine and cosine are exactly 0 and 1, so the edges are exactly level and upright.
Quad placed(double x, double y, double w, double h, double degrees, const Picture& p) {
    double c = std::cos(degrees * M_PI / 180), s = std::sin(degrees * M_PI / 180);
    return {{x, y}, {x + w * c, y + w * s}, {x - h * s, y + h * c}, 0, 0, double(p.width()), double(p.height())};
}

TEST(Compositor, AQuadGivesTheSamePixelsThroughManySmallClipsAndStaysInItsBounds) {
    const Picture pic = art(), opaque = opaque_art(), runs_of = runs();
    // The quad is taken by value, so a change made for one case does not reach another case built
    // from the same quad.
    auto with = [](Quad q, auto change) {
        change(q);
        return q;
    };
    struct Case {
        const char* what;
        Quad quad;
        const Picture* picture = nullptr;  // art() unless given
    };
    // The cases pair placements with pictures so that whole pixel copies, filtered, faded, shaded,
    // turned and cut off quads are each met. Cases with a picture of their own must name it twice:
    // in placed(), for the texture rectangle, and as the last value, for the drawing.
    const Case cases[] = {
        {"one to one on whole pixels", placed(10, 12, 37, 23, 0, pic)},
        {"one to one at a fractional offset", placed(10.3, 12.61, 37, 23, 0, pic)},
        {"scaled up", placed(5.5, 4.25, 111, 69, 0, pic)},
        {"scaled down", placed(20.1, 30.7, 17.3, 9.1, 0, pic)},
        {"turned", placed(60, 10, 74, 46, 30, pic)},
        {"turned a quarter", placed(90, 5, 37, 23, 90, pic)},
        {"mirrored", with(placed(100, 20, 37, 23, 0, pic),
                          [](Quad& q) { q.top_left.x = q.bottom_left.x = 137, q.top_right.x = 100; })},
        {"sheared", with(placed(15, 40, 60, 30, 0, pic), [](Quad& q) { q.bottom_left.x += 25; })},
        {"faded", with(placed(30.5, 20.5, 50, 40, 12, pic), [](Quad& q) { q.alpha = 100; })},
        {"shaded", with(placed(10, 12, 37, 23, 0, pic), [](Quad& q) { q.shade = 170; })},
        {"faded and shaded one to one", with(placed(3, 3, 37, 23, 0, pic), [](Quad& q) { q.alpha = 60, q.shade = 0; })},
        {"partly outside", placed(-20.4, -9.8, 80, 50, 5, pic)},
        {"past the far corner", placed(120.2, 70.7, 60, 40, -20, pic)},
        {"a text's part of its picture",
         with(placed(12.25, 50.5, 20, 12, 0, pic), [](Quad& q) { q.u0 = 4.5, q.u1 = 24.5, q.v0 = 3, q.v1 = 15; })},
        {"opaque one to one: rows copied", placed(10, 12, 37, 23, 0, opaque), &opaque},
        {"opaque at a fractional offset", placed(10.5, 12.25, 37, 23, 0, opaque), &opaque},
        {"opaque faded one to one", with(placed(10, 12, 37, 23, 0, opaque), [](Quad& q) { q.alpha = 128; }), &opaque},
        {"opaque shaded one to one", with(placed(10, 12, 37, 23, 0, opaque), [](Quad& q) { q.shade = 170; }), &opaque},
        {"clear, opaque and mixed runs one to one", placed(40, 30, 70, 24, 0, runs_of), &runs_of},
        {"runs faded one to one", with(placed(40, 30, 70, 24, 0, runs_of), [](Quad& q) { q.alpha = 200; }), &runs_of},
        {"runs moved along by a fraction", placed(40.3, 30, 70, 24, 0, runs_of), &runs_of},
        {"runs moved by a fraction both ways", placed(-7.8, 30.6, 70, 24, 0, runs_of), &runs_of},
        {"runs stretched upright only", placed(40.3, 10.2, 70, 53, 0, runs_of), &runs_of},
        {"runs sheared along their rows",
         with(placed(40.3, 30, 70, 24, 0, runs_of), [](Quad& q) { q.bottom_left.x += 9.4; }), &runs_of},
        {"runs shaded at a fraction", with(placed(40.3, 30.5, 70, 24, 0, runs_of), [](Quad& q) { q.shade = 170; }),
         &runs_of},
    };
    for (const Case& c : cases) {
        const Picture& drawn = c.picture ? *c.picture : pic;
        Frame ground(150, 90);
        // Noise gives neighbouring ground pixels different colours, so blending with the wrong
        // pixel shows. The product is cut to 32 bits and its top 24 become the colour under full
        // alpha: i = 1 gives 0x9E3779B1 and so the pixel 0xFF9E3779.
        for (std::size_t i = 0; i < ground.pixels.size(); ++i)
            ground.pixels[i] = 0xFF000000 | std::uint32_t(i * 2654435761u) >> 8;
        Frame whole = ground, tiled = ground;
        // The reference: one clip as large as the target. Both frames start as copies of the same
        // ground, so a later difference can come only from how the drawing was cut up.
        draw(whole.target(), {0, 0, 150, 90}, drawn, c.quad);
        // Tiles of uneven sizes, drawn from the last to the first.
        std::vector<Rect> tiles;
        // Heights run 1, 3, 5, 7, 2, 4, 6, 8, 3 and on, widths 1 to 11 and over again. The tiles
        // cover the frame without overlapping, which matters because a translucent quad blended
        // twice over a pixel would change it twice. The last column starts at 147 with width 6 and
        // the last row at 88 with height 4, so both reach past the target and have to be cut
        // there.
        for (int y = 0, h = 1; y < 90; y += h, h = h % 7 + 2)
            for (int x = 0, w = 1; x < 150; x += w, w = w % 11 + 1) tiles.push_back({x, y, w, h});
        for (auto t = tiles.rbegin(); t != tiles.rend(); ++t) draw(tiled.target(), *t, drawn, c.quad);

        // The box is half open: its right and bottom edges, x + w and y + h, already count as
        // outside.
        const Rect box = bounds(c.quad);
        int changed = 0, differ = 0, outside = 0;
        for (int y = 0; y < 90; ++y)
            for (int x = 0; x < 150; ++x) {
                differ += whole.at(x, y) != tiled.at(x, y);
                // A drawn pixel that happens to equal the ground is not counted, so changed is a
                // lower limit on the pixels drawn.
                if (whole.at(x, y) == ground.at(x, y)) continue;
                ++changed;
                outside += x < box.x || y < box.y || x >= box.x + box.w || y >= box.y + box.h;
            }
        // Without this check, a case that drew nothing at all would pass the two below it.
        EXPECT_GT(changed, 50) << c.what << ": drawn";
        EXPECT_EQ(differ, 0) << c.what << ": pixels that depend on the clip";
        EXPECT_EQ(outside, 0) << c.what << ": pixels outside the bounds";
    }
}

TEST(Compositor, SamplingCopiesAlignedTexelsAndFiltersWithoutFringes) {
    const Picture pic = art();
    // The ground is fully clear rather than black, so laying a texel over it must give the texel's
    // own premultiplied value, alpha included. That lets one equality cover the clear, the half
    // transparent and the opaque texels.
    Frame copy(40, 30, 0);
    draw(copy.target(), {0, 0, 40, 30}, pic, placed(2, 3, 37, 23, 0, pic));
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 37; ++x)
            ASSERT_EQ(copy.at(x + 2, y + 3), pic.at(x, y)) << "texel " << x << "," << y << " copied over nothing";

    // Red beside clear, stretched over white: in between, red fades into the
    // white, never through a darker colour.
    const Picture edge = picture_from(2, 1, [](int x, int) { return x == 0 ? 0xFF0000FFu : 0u; });
    // Each of the two texels is stretched over 32 columns, their centres falling near columns 16
    // and 48; the columns between hold the soft edge.
    Frame white(64, 8, 0xFFFFFFFF);
    draw(white.target(), {0, 0, 64, 8}, edge, placed(0, 0, 64, 8, 0, edge));
    int blended = 0;
    for (int x = 0; x < 64; ++x) {
        Pixel p = white.at(x, 4);
        // With premultiplied filtering, a pixel that is half red gets about 128 from the texel and
        // 127 from the white, so red stays at 255. Were colour filtered apart from alpha, the
        // clear texel's black would pull red below that.
        EXPECT_EQ(channel(p, 16), 255) << "x " << x;
        EXPECT_EQ(channel(p, 8), channel(p, 0)) << "x " << x;
        blended += channel(p, 8) > 0 && channel(p, 8) < 255;
    }
    EXPECT_GT(blended, 10) << "a soft edge, filtered";

    // Opacity scales the whole pixel, the pressed shade only its colours.
    const Picture grey = picture_from(4, 4, [](int, int) { return 0xC8C8C8FFu; });
    struct Look {
        std::uint8_t alpha, shade;
        int over_black;
    };
    // The expected values are 200 scaled by the factor over 255: alpha 128 gives 100.4, shade 170
    // gives 133.3 and shade 0 gives black. The comparison allows 1 either way for rounding.
    for (Look look : {Look{255, 255, 200}, Look{128, 255, 100}, Look{255, 170, 133}, Look{255, 0, 0}}) {
        Frame black(8, 8);
        // The quad covers pixels 2 to 5 both ways, so (3, 3) lies inside and (1, 1) just outside
        // its corner.
        Quad q = placed(2, 2, 4, 4, 0, grey);
        q.alpha = look.alpha, q.shade = look.shade;
        draw(black.target(), {0, 0, 8, 8}, grey, q);
        EXPECT_NEAR(channel(black.at(3, 3), 8), look.over_black, 1) << int(look.alpha) << "/" << int(look.shade);
        EXPECT_EQ(black.at(1, 1), 0xFF000000u) << "outside the quad";
    }
}

// One to one, a clear texel leaves the ground, an opaque one is itself and
// a mixed one blends over the ground; faded, every texel blends. Off whole
// pixels a picture is filtered: clear stretches keep the ground, an opaque
// ramp is never copied, each pixel holds the ramp where its centre falls.
TEST(Compositor, RunsAreSkippedCopiedOrBlendedAndFractionsFiltered) {
    const Picture pic = runs();
    const Pixel ground = 0xFF336699;
    // The result expected of source over ground for a premultiplied texel: its own channel plus
    // the share of the ground its alpha leaves. A clear texel gives the ground and an opaque one
    // itself; with alpha 160 the ground's green of 102 adds 102 * 95 / 255 = 38.
    auto over_ground = [&](Pixel t, int shift) {
        int a = channel(t, 24);
        return channel(t, shift) + int(std::lround(channel(ground, shift) * (255 - a) / 255.0));
    };
    for (std::uint8_t alpha : {std::uint8_t(255), std::uint8_t(128)}) {
        Frame f(80, 30, ground);
        Quad q = placed(5, 3, 70, 24, 0, pic);
        q.alpha = alpha;
        draw(f.target(), {0, 0, 80, 30}, pic, q);
        int clear = 0, copied = 0;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 70; ++x) {
                const Pixel t = pic.at(x, y), got = f.at(x + 5, y + 3);
                // For the faded pass it is enough that no coloured texel arrives unchanged, which
                // would mean that the copying meant for opaque runs had ignored the quad's alpha.
                // Clear texels are left out of it.
                if (alpha < 255) {
                    if (t != 0) {
                        EXPECT_NE(got, t) << "faded: texel " << x << "," << y << " copied";
                    }
                    continue;
                }
                clear += t == 0;
                copied += channel(t, 24) == 255;
                // The match must be exact here, unlike in the filtered parts below, because one to
                // one there is no sampling error to allow for.
                for (int shift : {0, 8, 16, 24})
                    ASSERT_EQ(channel(got, shift), over_ground(t, shift))
                        << "texel " << x << "," << y << " channel " << shift;
            }
        if (alpha == 255) {
            // Guards against a picture that lost its runs. Clear texels number 23 rows of 20 plus
            // the single one, 461; opaque ones 23 rows of 30 less that one, 689.
            EXPECT_TRUE(clear > 400 && copied > 600) << clear << " clear, " << copied << " opaque";
        }
    }

    // Moved by a fraction, a pixel whose four texels are all clear keeps the
    // ground; every other one holds the filtered texels over it.
    Frame moved(80, 30, ground);
    // Both offsets are fractions and differ, so weights swapped between x and y would give other
    // colours.
    const double mx = 5.4, my = 3.6;
    draw(moved.target(), {0, 0, 80, 30}, pic, placed(mx, my, 70, 24, 0, pic));
    auto texel = [&](int x, int y) { return pic.at(std::clamp(x, 0, 69), std::clamp(y, 0, 23)); };
    int kept = 0;
    // The loops stay inside the quad, away from its edges: tx runs from 1.6 to 67.6 and ty from
    // 1.4 to 22.4, so the four texels around each sample lie within the picture.
    for (int py = 5; py < 27; ++py)
        for (int px = 7; px < 74; ++px) {
            // A pixel's centre is at px + 0.5 and a texel's at its index + 0.5, so at scale 1 the
            // halves cancel. Pixel 7 falls at 7 - 5.4 = 1.6: texel 1 weighs 0.4 and texel 2 weighs
            // 0.6.
            const double tx = px - mx, ty = py - my;
            const int x = int(std::floor(tx)), y = int(std::floor(ty));
            const double fx = tx - x, fy = ty - y;
            const Pixel t[4] = {texel(x, y), texel(x + 1, y), texel(x, y + 1), texel(x + 1, y + 1)};
            const Pixel got = moved.at(px, py);
            if (!(t[0] | t[1] | t[2] | t[3])) {
                ++kept;
                ASSERT_EQ(got, ground) << "at " << px << "," << py;
                continue;
            }
            auto sample = [&](int shift) {
                // Bilinear mix worked out in floating point: along x in both rows first, then
                // between the rows. It mixes premultiplied channels, and alpha the same way, which
                // is why the ground can be added afterwards by the mixed alpha.
                return (channel(t[0], shift) * (1 - fx) + channel(t[1], shift) * fx) * (1 - fy) +
                       (channel(t[2], shift) * (1 - fx) + channel(t[3], shift) * fx) * fy;
            };
            const double a = sample(24);
            for (int shift : {0, 8, 16})
                ASSERT_NEAR(channel(got, shift), sample(shift) + channel(ground, shift) * (255 - a) / 255, 2)
                    << "at " << px << "," << py << " channel " << shift;
        }
    // Columns 1 to 18 have a clear right neighbour, in 20 of the 22 rows walked, since row 7
    // spoils the two samples that touch it. That makes 360 clear samples.
    EXPECT_GT(kept, 300) << "clear stretches";

    // Red grows by 6 a column and green by 20 a row, ending at 234 and 220. On such an even slope
    // bilinear filtering gives exactly the value at the sampled place, so a pixel's colour tells
    // where it was sampled.
    const Picture ramp = picture_from(
        40, 12, [](int x, int y) { return std::uint32_t(x * 6) << 24 | std::uint32_t(y * 20) << 16 | 0xFF; });
    struct Case {
        double x, y, scale;
    };
    // The offsets are a fraction in both directions, in x alone and in y alone, then a fraction
    // together with a scale of 1.5.
    for (Case c : {Case{3.25, 2.5, 1}, Case{3.7, 2, 1}, Case{3, 2.5, 1}, Case{2.7, 1.3, 1.5}}) {
        Frame f(80, 30);
        draw(f.target(), {0, 0, 80, 30}, ramp, placed(c.x, c.y, 40 * c.scale, 12 * c.scale, 0, ramp));
        for (int py = 0; py < 30; ++py)
            for (int px = 0; px < 80; ++px) {
                // Maps the pixel's centre back into the picture. At x 3.25 and scale 1, pixel 10
                // falls at 10.5 - 3.25 - 0.5 = 6.75, so its red should be near 40.5.
                double tx = (px + 0.5 - c.x) / c.scale - 0.5, ty = (py + 0.5 - c.y) / c.scale - 0.5;
                // Beyond the centres of the outermost texels there is no neighbour to mix with and
                // the ramp no longer rises evenly, so those pixels are not compared.
                if (tx < 0 || ty < 0 || tx > 39 || ty > 11) continue;
                EXPECT_NEAR(channel(f.at(px, py), 16), 6 * tx, 1)
                    << c.x << "," << c.y << " x" << c.scale << " at " << px;
                EXPECT_NEAR(channel(f.at(px, py), 8), 20 * ty, 1)
                    << c.x << "," << c.y << " x" << c.scale << " at " << py;
            }
    }
}

TEST(Compositor, AnOpaqueUnturnedQuadHidesExactlyTheAreaItCovers) {
    const Picture opaque = opaque_art(), pic = art();
    auto with = [](Quad q, auto change) {
        change(q);
        return q;
    };
    const Quad one_to_one = placed(10, 12, 37, 23, 0, opaque);  // covers x 10 to 46, y 12 to 34
    struct Case {
        const char* what;
        Quad quad;
        Rect area;
        bool hides;
        const Picture* picture = nullptr;  // opaque_art() unless given
    };
    // Hiding needs whole pixels: the quad scaled up spans x from 5.5 to 116.5, so column 5 is
    // covered only in part and an area that takes it in must be refused.
    const Case cases[] = {
        {"one to one, its whole rectangle", one_to_one, {10, 12, 37, 23}, true},
        {"one to one, inside", one_to_one, {20, 20, 5, 5}, true},
        {"a column short on the left", one_to_one, {9, 12, 38, 23}, false},
        {"a column short on the right", one_to_one, {10, 12, 38, 23}, false},
        {"a row short at the top", one_to_one, {10, 11, 37, 24}, false},
        {"a row short at the bottom", one_to_one, {10, 12, 37, 24}, false},
        {"scaled up at a fraction", placed(5.5, 4.25, 111, 69, 0, opaque), {6, 5, 109, 67}, true},
        {"scaled up, a column past its edge", placed(5.5, 4.25, 111, 69, 0, opaque), {5, 4, 112, 69}, false},
        {"mirrored",
         with(one_to_one, [](Quad& q) { q.top_left.x = q.bottom_left.x = 47, q.top_right.x = 10; }),
         {10, 12, 37, 23},
         true},
        {"a part of the picture", with(one_to_one, [](Quad& q) { q.u0 = 5, q.u1 = 20; }), {12, 14, 20, 10}, true},
        {"faded", with(one_to_one, [](Quad& q) { q.alpha = 254; }), {20, 20, 5, 5}, false},
        {"shaded", with(one_to_one, [](Quad& q) { q.shade = 170; }), {20, 20, 5, 5}, false},
        {"turned however little", placed(10, 12, 37, 23, 0.01, opaque), {20, 20, 5, 5}, false},
        {"sheared", with(one_to_one, [](Quad& q) { q.bottom_left.x += 0.5; }), {20, 20, 5, 5}, false},
        {"a picture with clear and mixed texels", placed(10, 12, 37, 23, 0, pic), {20, 5, 5, 5}, false, &pic},
        {"an empty area", one_to_one, {20, 20, 0, 5}, false},
    };
    for (const Case& c : cases) {
        const Picture& drawn = c.picture ? *c.picture : opaque;
        EXPECT_EQ(hides(drawn, c.quad, c.area), c.hides) << c.what;
        // A refusal is not checked against pixels, since it is no proof that something shows
        // through: the quad turned by 0.01 degrees is refused even for an area deep inside it.
        if (!c.hides) continue;
        // What it hides makes no difference to a single pixel of the area.
        Frame black(150, 90), noise(150, 90);
        // Here alpha varies with the noise too. Drawn over black and over noise, the same area
        // must come out the same, which holds only if the ground adds nothing.
        for (std::size_t i = 0; i < noise.pixels.size(); ++i) noise.pixels[i] = std::uint32_t(i * 2654435761u);
        draw(black.target(), c.area, drawn, c.quad);
        draw(noise.target(), c.area, drawn, c.quad);
        int differ = 0;
        for (int y = c.area.y; y < c.area.y + c.area.h; ++y)
            for (int x = c.area.x; x < c.area.x + c.area.w; ++x) differ += black.at(x, y) != noise.at(x, y);
        EXPECT_EQ(differ, 0) << c.what << ": pixels that show what is beneath";
    }
}

TEST(Compositor, BrokenInputDrawsNothing) {
    const Picture pic = art();
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    // Each case begins with a sound quad and spoils one thing, so that thing alone must stop the
    // drawing.
    auto with = [&](auto change) {
        Quad q = placed(10, 10, 40, 30, 0, pic);
        change(q);
        return q;
    };
    struct Case {
        const char* what;
        Quad quad;
        Rect clip = {0, 0, 64, 64};
        const Picture* picture = nullptr;
    };
    const Picture none;
    const Case cases[] = {
        {"an empty picture", placed(10, 10, 40, 30, 0, pic), {0, 0, 64, 64}, &none},
        {"no width", with([](Quad& q) { q.top_right = q.top_left; })},
        {"on a line", with([](Quad& q) {
             // The three corners now share y 10, so the quad has length but no area, although no
             // two corners coincide.
             q.bottom_left = {30, 10};
         })},
        {"a corner not a number", with([&](Quad& q) { q.top_right.y = nan; })},
        {"an infinite corner", with([&](Quad& q) { q.bottom_left.x = -inf; })},
        {"huge coordinates", with([](Quad& q) { q.top_right.x = 1e30; })},
        {"a texture rectangle not a number", with([&](Quad& q) { q.u1 = nan; })},
        {"an empty texture rectangle", with([](Quad& q) { q.v1 = q.v0; })},
        {"a texture rectangle off the picture", with([](Quad& q) { q.u0 = 40, q.u1 = 80; })},
        {"fully transparent", with([](Quad& q) { q.alpha = 0; })},
        {"an empty clip", placed(10, 10, 40, 30, 0, pic), {20, 20, 0, 5}},
        {"a clip off the target", placed(10, 10, 40, 30, 0, pic), {-50, -50, 40, 40}},
    };
    for (const Case& c : cases) {
        Frame f(64, 64);
        draw(f.target(), c.clip, c.picture ? *c.picture : pic, c.quad);
        EXPECT_EQ(f.pixels, Frame(64, 64).pixels) << c.what;
    }
    Frame f(64, 64);
    // First a null pixel pointer, then rows of 32 pixels for a width of 64. Drawn with such rows,
    // the lines would overlap in memory, so the frame must stay black.
    draw({nullptr, 64, 64, 64}, {0, 0, 64, 64}, pic, placed(10, 10, 40, 30, 0, pic));
    draw({f.pixels.data(), 64, 64, 32}, {0, 0, 64, 64}, pic, placed(10, 10, 40, 30, 0, pic));
    EXPECT_EQ(f.pixels, Frame(64, 64).pixels) << "a target without pixels or with too short rows";
    std::uint8_t byte = 0;
    EXPECT_TRUE(Picture::from_rgba(&byte, 0, 5, 0).empty());
    EXPECT_TRUE(Picture::from_rgba(nullptr, 5, 5, 20).empty());
    // The row length of 4 << 20 bytes fits the width exactly, leaving the size as the one reason
    // to refuse. The refusal must come before any copying, because a single byte stands behind the
    // pointer.
    EXPECT_TRUE(Picture::from_rgba(&byte, 1 << 20, 1, 4 << 20).empty()) << "too large to sample";
}

}  // namespace
}  // namespace hrx::compose
