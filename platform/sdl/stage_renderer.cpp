/*
 * Walks the stage tree into a flat, back-to-front list of picture quads in output pixels, and
 * composes such lists onto a CPU pixel buffer. One collecting pass counts the draw, takes in
 * pictures the workers finished, walks the tree from the root matrix, then evicts stored pictures,
 * and that order decides what counts as unused. Graphics come from worker threads when there are
 * any, so a list can be incomplete until a later pass; without workers they are made during the
 * walk, as texts are in either case. List items share ownership of their pictures, so eviction
 * doesn't invalidate a list already handed out.
 */
#include "platform/sdl/stage_renderer.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <set>
#include <span>
#include <utility>

#include "platform/imaging/image_decoder.hpp"
#include "platform/imaging/picture_cache.hpp"
#include "platform/sdl/sdl_asset_files.hpp"

namespace hrx {

namespace {

// Rendered texts unused for this many draws are dropped: texts that change
// every frame (a counter) would otherwise pile up. Pictures of a movie's
// timeline go once it leaves the frame that drew them (a scene that was
// left); pictures of what code put over the timeline (panels) stay for this
// many draws unused; past the budget (StageRenderer::kPictureBudget), the
// unused ones used longest ago go first.
constexpr std::int64_t kKeepUnusedGraphicDraws = 240;
constexpr std::int64_t kKeepUnusedTextDraws = 24;
// A pressed object's colours are scaled by this, out of 255. An invisible
// tap target (a hit zone over drawn art) shows its press as a shadow instead.
constexpr std::uint8_t kPressedShade = 170;
constexpr double kPressedZoneAlpha = 0.6;

// Scales snap to steps of 2^(1/8), so a tween that zooms rasterises a few
// sizes, not one per frame; scale 1 stays exact.
double snap_scale(double k) {
    // Rounds up, so a picture is made at least as large as it is shown: 1.05 gives log2 * 8 =
    // 0.56, hence step 1 and 2^(1/8) = 1.0905. The 1e-6 keeps a scale that is a hair above a step
    // through rounding error from moving to the next one.
    if (k <= 0) return 0;
    return std::exp2(std::ceil(std::log2(k) * 8 - 1e-6) / 8);
}

// The set is static, so a message is printed once per process, whichever renderer reports it; a
// failure met on every draw doesn't flood the log.
void report_once(const std::string& message) {
    static std::mutex lock;
    static std::set<std::string> reported;
    std::lock_guard guard(lock);
    if (reported.insert(message).second) std::cerr << "hrx: " << message << '\n';
}

bool is_svg(const std::string& path) { return path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0; }

// Red is in the top byte and alpha in the lowest: 0xFF8000FF is opaque orange. Composed pixels
// differ, with alpha on top.
SDL_Color rgba(std::uint32_t c) {
    return {static_cast<Uint8>(c >> 24), static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8),
            static_cast<Uint8>(c)};
}

int wrapped_align(TextAlign a) {
    switch (a) {
        case TextAlign::Center: return TTF_WRAPPED_ALIGN_CENTER;
        case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
        case TextAlign::Left: break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

// Pictures larger than this on a side are drawn from a smaller copy.
constexpr int kMaxPictureSide = 4096;

}  // namespace

std::string font_path_for(const Runtime& rt) {
    // The font among the program's assets wins; the fallback path is fixed at build time and isn't
    // checked here, so a missing file shows up only when font() tries to open it.
    auto shipped = sdl_asset_path((std::filesystem::path(rt.assets_dir()) / "fonts" / "DejaVuSans.ttf").string());
    if (rt.platform().asset_files().exists(shipped)) return shipped;
    return HRX_FONT_FALLBACK;
}

StageRenderer::StageRenderer(std::string font_path, int worker_threads, std::function<void()> on_picture,
                             PictureCache* cache)
    : font_path_(std::move(font_path)), cache_(cache) {
    // With zero threads workers_ stays null and graphic_picture makes each missing picture on the
    // calling thread; on_picture is then not used.
    if (worker_threads > 0) workers_ = std::make_unique<PictureWorkers>(worker_threads, std::move(on_picture), cache);
}

StageRenderer::~StageRenderer() {
    // The workers go first, while the other members still exist. The fonts must be closed before
    // SDL_ttf is shut down, so the renderer has to be destroyed before TTF_Quit.
    workers_.reset();
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
}

// Takes effect at the next eviction. The budget isn't a hard limit: pictures used in the current
// draw are kept even when they alone exceed it.
void StageRenderer::keep_pictures_up_to(std::int64_t pixels) { picture_budget_ = pixels; }

std::int64_t StageRenderer::pixels_kept() const {
    // Counts graphics only, not texts. A picture that could not be read counts with the size it
    // was asked for.
    std::int64_t pixels = 0;
    for (auto& [key, t] : graphics_) pixels += static_cast<std::int64_t>(t.width) * t.height;
    return pixels;
}

void StageRenderer::forget_pictures() {
    // Jobs still with the workers stay registered, so their pictures are stored when they finish.
    graphics_.clear();
    texts_.clear();
}

// Ids come from a counter and aren't reused, so a picture made again counts as a change even if
// its pixels are equal. The quad carries position, alpha and shade, so moving, fading or pressing
// an object shows up here too.
bool same_look(const DrawItem& a, const DrawItem& b) { return a.picture_id == b.picture_id && a.quad == b.quad; }

namespace {

void draw_items(const compose::Target& target, std::span<const DrawItem> items, const compose::Rect& area) {
    for (const DrawItem& item : items) {
        const compose::Rect b{item.bounds.x, item.bounds.y, item.bounds.w, item.bounds.h};
        if (!compose::intersect(b, area).empty()) compose::draw(target, area, *item.picture, item.quad);
    }
}

bool contains(const SDL_Rect& outer, const compose::Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

void compose_items(const compose::Target& target, const std::vector<DrawItem>& items, const SDL_Rect* clip) {
    // Draws over what the target already holds without clearing it; a null clip means the whole
    // target.
    const compose::Rect all{0, 0, target.width, target.height};
    draw_items(target, items, clip ? compose::intersect({clip->x, clip->y, clip->w, clip->h}, all) : all);
}

void compose_anew(const compose::Target& target, const std::vector<DrawItem>& items, const SDL_Rect& area) {
    const compose::Rect cut = compose::intersect({area.x, area.y, area.w, area.h}, {0, 0, target.width, target.height});
    if (cut.empty()) return;
    // Searches from the top for an item that covers the whole cut and hides what is beneath, so
    // nothing under it is drawn. With three items where the middle one hides, the loop stops at
    // first = 2, the step below makes it 1, and items 1 and 2 are drawn. Items must still hold
    // their pictures, as they are dereferenced here.
    std::size_t first = items.size();
    while (first > 0) {
        const DrawItem& item = items[first - 1];
        if (contains(item.bounds, cut) && compose::hides(*item.picture, item.quad, cut)) break;
        --first;
    }
    // No item hides the area, so old pixels could show through: it starts from black and draws the
    // whole list.
    if (first == 0) compose::fill(target, cut, kOpaqueBlack);
    else --first;
    draw_items(target, std::span(items).subspan(first), cut);
}

void StageRenderer::collect(Runtime& rt, double pixels_per_unit, DrawList& list) {
    // Clearing keeps the vector's capacity, so a list passed in again and again rarely allocates.
    list.items.clear();
    list.complete = true;
    Walk walk{&list, pixels_per_unit, {}};
    collect_all(rt, walk);
}

void StageRenderer::collect_complete(Runtime& rt, double pixels_per_unit, DrawList& list) {
    collect(rt, pixels_per_unit, list);
    // Finished pictures enter the store only at the start of a collect, so each wait needs another
    // pass. Without workers the first pass is already complete.
    while (!list.complete) {
        wait_for_pictures();
        collect(rt, pixels_per_unit, list);
    }
}

DrawList StageRenderer::collect_complete(Runtime& rt, double pixels_per_unit) {
    DrawList list;
    collect_complete(rt, pixels_per_unit, list);
    return list;
}

void StageRenderer::collect_all(Runtime& rt, Walk& walk) {
    // The count must rise before the walk: a picture is in use exactly when its last_used equals
    // it. Finished pictures are taken in next, so this walk can draw them.
    ++draw_count_;
    take_finished_pictures();
    pressed_ = rt.pressed_object();
    // An invisible pressed object gets shade 0, which turns its art into a black shadow; a visible
    // one is only darkened.
    pressed_shade_ = pressed_ && pressed_->alpha() <= 0 ? 0 : kPressedShade;
    Matrix root{walk.pixel_scale, 0, 0, walk.pixel_scale, 0, 0};
    collect_object(rt.stage(), root, 1, walk);
    evict_unused();
}

void StageRenderer::wait_for_pictures() {
    if (workers_) workers_->wait_idle();
}

double StageRenderer::snapped(double tree_scale, const Walk& walk) { return snap_scale(tree_scale) * walk.pixel_scale; }

// A movie's root clip: what its timeline places is that movie's page on the
// root's current frame; what code adds over it belongs to no page.
static bool is_movie_root(const Clip& clip) { return clip.class_name() == clip.movie().movie().root_class; }

void StageRenderer::collect_object(const DisplayObject& obj, const Matrix& parent, double parent_alpha, Walk& walk) {
    if (!obj.visible()) return;
    double alpha = parent_alpha * std::clamp(obj.alpha(), 0.0, 1.0);
    // Only the pressed object's own zero alpha is overridden; under a transparent parent the walk
    // has already returned. With an opaque parent, 0.6 becomes 153 in the quad.
    if (alpha <= 0 && &obj == pressed_) alpha = parent_alpha * kPressedZoneAlpha;
    if (alpha <= 0) return;
    Matrix m = parent * obj.local_matrix();
    switch (obj.kind()) {
        case ObjectKind::Graphic: collect_graphic(static_cast<const Graphic&>(obj), m, alpha, walk); break;
        case ObjectKind::Text: collect_text(static_cast<const TextField&>(obj), m, alpha, walk); break;
        case ObjectKind::Clip: {
            const auto& clip = static_cast<const Clip&>(obj);
            // Saved because a nested movie's root replaces the page for its own children; clips
            // that aren't a root pass on the page they were given.
            Page outer = walk.page;
            bool root = is_movie_root(clip);
            for (auto& child : clip.children()) {
                if (root) {
                    walk.page =
                        child->layer() >= 0
                            ? Page{std::static_pointer_cast<const Clip>(clip.shared_from_this()), clip.current_frame()}
                            : Page{};
                }
                collect_object(*child, m, alpha, walk);
            }
            // Without this, siblings visited later would have their pictures tied to the nested
            // movie's page.
            walk.page = outer;
            break;
        }
    }
}

void StageRenderer::collect_graphic(const Graphic& g, const Matrix& m, double alpha, Walk& walk) {
    const GraphicAsset& a = g.asset();
    int w = 0, h = 0;
    if (is_svg(a.path)) {
        // The length of a transformed unit vector is the scale along that axis whatever the
        // rotation, so a spinning object keeps one picture. A width of 100 at tree scale 1.05 and
        // 1.5 pixels per unit gives ceil(163.58) = 164.
        double kx = snapped(std::hypot(m.a, m.b) / walk.pixel_scale, walk);
        double ky = snapped(std::hypot(m.c, m.d) / walk.pixel_scale, walk);
        w = std::clamp(static_cast<int>(std::ceil(a.width * kx - 1e-6)), 1, kMaxPictureSide);
        h = std::clamp(static_cast<int>(std::ceil(a.height * ky - 1e-6)), 1, kMaxPictureSide);
    } else {
        // A PNG has the detail it has: decode once, let filtering scale it.
        w = std::clamp(static_cast<int>(std::ceil(a.width)), 1, kMaxPictureSide);
        h = std::clamp(static_cast<int>(std::ceil(a.height)), 1, kMaxPictureSide);
    }
    Stored* t = graphic_picture(a, w, h, walk.page);
    if (!t) {
        // The walk goes on after a miss, so one pass requests all the missing pictures of the
        // scene rather than one at a time.
        walk.out->complete = false;
        return;
    }
    // A null picture is a failed read: it is skipped but leaves the list complete, or
    // collect_complete would loop forever.
    if (t->picture)
        add_quad(walk, g, *t, m, -a.origin_x, -a.origin_y, a.width - a.origin_x, a.height - a.origin_y, 0, 0, 1, 1,
                 alpha, shade_of(g));
}

StageRenderer::Stored* StageRenderer::graphic_picture(const GraphicAsset& asset, int width, int height,
                                                      const Page& page) {
    // The asset's address is part of the key, so assets must outlive the stored pictures and
    // pending jobs.
    GraphicKey key{&asset, width, height};
    auto it = graphics_.find(key);
    if (it == graphics_.end()) {
        if (workers_) {
            // The pending entry keeps later draws from submitting the same picture again while it
            // is being made.
            if (!pending_.count(key)) {
                std::uint64_t job = next_picture_++;
                pending_[key] = job;
                jobs_[job] = key;
                workers_->submit({job, asset.path, width, height});
            }
            return nullptr;
        }
        std::string error;
        compose::Picture picture = cached_picture(cache_, asset.path, width, height, error);
        if (picture.empty()) report_once(error + " (graphic \"" + asset.id + "\" is not drawn)");
        it = graphics_.find(store_picture(key, std::move(picture)));
    }
    Stored& t = it->second;
    // The latest use decides the owner: a picture shared by two pages belongs to the one drawn
    // last, and one drawn outside any page is kept by draw count instead.
    t.last_used = draw_count_;
    t.page = page.root;
    t.page_frame = page.frame;
    t.shell = !page.root;
    return &t;
}

void StageRenderer::take_finished_pictures() {
    if (!workers_) return;
    for (PictureWorkers::Done& d : workers_->take_done()) {
        auto job = jobs_.find(d.id);
        if (job == jobs_.end()) continue;
        GraphicKey key = job->second;
        jobs_.erase(job);
        pending_.erase(key);
        if (d.picture.empty()) report_once(d.error + " (graphic \"" + std::get<0>(key)->id + "\" is not drawn)");
        store_picture(key, std::move(d.picture));
    }
}

// An empty picture is one that cannot be read, kept as such so it is not
// read again every frame.
StageRenderer::GraphicKey StageRenderer::store_picture(const GraphicKey& key, compose::Picture picture) {
    // A fresh id makes the damage finder see a new picture. It starts as used now and without a
    // page, so it survives this draw's eviction even if the walk no longer needs it.
    Stored t{nullptr, std::get<1>(key), std::get<2>(key), next_picture_++, draw_count_, {}, 0, true};
    if (!picture.empty()) t.picture = std::make_shared<const compose::Picture>(std::move(picture));
    graphics_[key] = t;
    return key;
}

_TTF_Font* StageRenderer::font(int px, bool bold) {
    auto key = std::make_pair(px, bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    // After one failure no further size is tried, but fonts opened earlier are still returned by
    // the lookup above.
    if (font_failed_) return nullptr;
    TTF_Font* f = TTF_OpenFont(font_path_.c_str(), px);
    if (!f) {
        font_failed_ = true;
        report_once("cannot load the font " + font_path_ + ": " + TTF_GetError() + " (texts are not drawn)");
        return nullptr;
    }
    if (bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    return fonts_.emplace(key, f).first->second;
}

void StageRenderer::collect_text(const TextField& t, const Matrix& m, double alpha, Walk& walk) {
    if (t.text().empty()) return;
    const TextStyle& st = t.style();
    // Only the vertical scale sets the font size; a horizontal stretch is left to the quad.
    double k = snapped(std::hypot(m.c, m.d) / walk.pixel_scale, walk);
    int font_px = std::max(1, static_cast<int>(std::lround(st.size * k)));
    double px_per_unit = font_px / st.size;  // the font's real scale after rounding
    // At least 1, because SDL_ttf takes a wrap width of 0 to mean breaking at newlines only.
    int wrap_px = std::max(1, static_cast<int>(std::floor(st.width * px_per_unit)));
    const Stored* tex = text_picture(t, font_px, wrap_px);
    // Unlike a missing graphic this doesn't mark the list incomplete, since waiting for workers
    // would not bring the text.
    if (!tex) return;
    double tw = tex->width / px_per_unit, th = tex->height / px_per_unit;
    // Negative when the text is wider than its field. Centred text 120 wide in a field of 100 has
    // left = -10, so x0 = 0 and x1 = 100, and the picture is read from 10/120 to 110/120: both
    // ends are cut equally.
    double left = st.align == TextAlign::Left ? 0 : st.align == TextAlign::Center ? (st.width - tw) / 2 : st.width - tw;
    // The field's box clips its text.
    double x0 = std::max(left, 0.0), x1 = std::min(left + tw, st.width);
    double y1 = std::min(th, st.height);
    if (x1 <= x0 || y1 <= 0) return;
    add_quad(walk, t, *tex, m, x0, 0, x1, y1, (x0 - left) / tw, 0, (x1 - left) / tw, y1 / th, alpha, shade_of(t));
}

StageRenderer::Stored* StageRenderer::text_picture(const TextField& t, int font_px, int wrap_px) {
    const TextStyle& st = t.style();
    // One string is reused for all lookups, saving an allocation per text. The text goes last, so
    // slashes in it can't be mistaken for separators.
    std::string& key = text_key_;
    key.clear();
    for (long long n : {static_cast<long long>(font_px), static_cast<long long>(wrap_px),
                        static_cast<long long>(st.color), static_cast<long long>(st.align)}) {
        char digits[24];
        key.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
        key += '/';
    }
    key += st.bold ? "b/" : "r/";
    key += t.text();
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        TTF_Font* f = font(font_px, st.bold);
        if (!f) return nullptr;
        // The font object is shared by texts of the same size and weight, so the alignment must be
        // set before each rendering.
        TTF_SetFontWrappedAlign(f, wrapped_align(st.align));
        SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, t.text().c_str(), rgba(st.color), wrap_px);
        if (!s) {
            // Failed texts aren't stored, so they are tried again on the next draw; only the
            // message is limited to once.
            report_once("cannot draw the text \"" + t.text() + "\": " + TTF_GetError());
            return nullptr;
        }
        compose::Picture picture = premultiplied(s);
        if (picture.empty()) return nullptr;
        int w = picture.width(), h = picture.height();
        Stored tex{std::make_shared<const compose::Picture>(std::move(picture)), w, h, next_picture_++, 0, {}, 0, true};
        it = texts_.emplace(key, tex).first;
    }
    it->second.last_used = draw_count_;
    return &it->second;
}

void StageRenderer::add_quad(Walk& walk, const DisplayObject& obj, const Stored& tex, const Matrix& m, double x0,
                             double y0, double x1, double y1, double u0, double v0, double u1, double v1, double alpha,
                             std::uint8_t shade) {
    auto corner = [&](double x, double y) {
        Point p = m.apply({x, y});
        return compose::Point{p.x, p.y};
    };
    // Three corners are enough, as an affine matrix turns the rectangle into a parallelogram.
    // Texture coordinates change from fractions to picture pixels here.
    compose::Quad quad{corner(x0, y0),
                       corner(x1, y0),
                       corner(x0, y1),
                       u0 * tex.width,
                       v0 * tex.height,
                       u1 * tex.width,
                       v1 * tex.height,
                       static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)),
                       shade};
    compose::Rect b = compose::bounds(quad);
    // Items are appended in tree order, which is the painting order: later ones cover earlier
    // ones.
    walk.out->items.push_back({&obj, tex.picture, tex.id, quad, {b.x, b.y, b.w, b.h}});
}

// A pressed object's items change colour, so the damage finder redraws them.
std::uint8_t StageRenderer::shade_of(const DisplayObject& obj) const {
    return pressed_ && obj.is_under(*pressed_) ? pressed_shade_ : 255;
}

void StageRenderer::evict_unused() {
    auto drop = [](auto& cache, auto pred) {
        for (auto it = cache.begin(); it != cache.end();)
            if (pred(it->second)) it = cache.erase(it);
            else ++it;
    };
    auto unused = [this](const Stored& t) { return t.last_used < draw_count_; };
    // A text last used at draw 100 is still there at 124 and goes at 125.
    drop(texts_, [this](const Stored& t) { return draw_count_ - t.last_used > kKeepUnusedTextDraws; });
    drop(graphics_, [&](const Stored& t) {
        if (!unused(t)) return false;
        if (t.shell) return draw_count_ - t.last_used > kKeepUnusedGraphicDraws;
        auto root = t.page.lock();
        // A page's pictures stay while its root is on stage at the same frame, even if hidden or
        // not drawn; otherwise they go at the first draw that doesn't use them.
        return !root || root->current_frame() != t.page_frame || !root->on_stage();
    });
    std::int64_t pixels = pixels_kept();
    if (pixels <= picture_budget_) return;
    // Gathers iterators, so nothing may be erased until the list is complete; after that, erasing
    // one entry leaves the others valid.
    oldest_.clear();
    for (auto it = graphics_.begin(); it != graphics_.end(); ++it)
        if (unused(it->second)) oldest_.push_back(it);
    std::sort(oldest_.begin(), oldest_.end(), [](auto a, auto b) { return a->second.last_used < b->second.last_used; });
    for (auto it : oldest_) {
        if (pixels <= picture_budget_) break;
        // The size must be read before the erase, which invalidates the iterator.
        pixels -= static_cast<std::int64_t>(it->second.width) * it->second.height;
        graphics_.erase(it);
    }
}

}  // namespace hrx
