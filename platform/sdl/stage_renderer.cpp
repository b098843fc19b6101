#include "platform/sdl/stage_renderer.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <set>

#include "platform/imaging/image_decoder.hpp"
#include "platform/sdl/sdl_asset_files.hpp"

namespace hrx {

namespace {

// Rasterised pictures and rendered texts unused for this many draws are
// dropped; graphics also once their pixels pass the budget. Texts that change
// every frame (a counter) would otherwise pile up.
constexpr std::int64_t kKeepUnusedGraphicDraws = 240;
constexpr std::int64_t kKeepUnusedTextDraws = 24;
constexpr std::int64_t kGraphicPixelBudget = 24 * 1024 * 1024;
// A pressed object's colours are scaled by this, out of 255. An invisible
// tap target (a hit zone over drawn art) shows its press as a shadow instead.
constexpr std::uint8_t kPressedShade = 170;
constexpr double kPressedZoneAlpha = 0.6;

// Scales snap to steps of 2^(1/8), so a tween that zooms rasterises a few
// sizes, not one per frame; scale 1 stays exact.
double snap_scale(double k) {
    if (k <= 0) return 0;
    return std::exp2(std::ceil(std::log2(k) * 8 - 1e-6) / 8);
}

void report_once(const std::string& message) {
    static std::mutex lock;
    static std::set<std::string> reported;
    std::lock_guard guard(lock);
    if (reported.insert(message).second) std::cerr << "hrx: " << message << '\n';
}

bool is_svg(const std::string& path) {
    return path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
}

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

SDL_Texture* to_texture(SDL_Renderer* r, SDL_Surface* s) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

}  // namespace

std::string font_path_for(const Runtime& rt) {
    auto shipped = sdl_asset_path((std::filesystem::path(rt.assets_dir()) / "fonts" / "DejaVuSans.ttf").string());
    if (rt.platform().asset_files().exists(shipped)) return shipped;
    return HRX_FONT_FALLBACK;
}

StageRenderer::StageRenderer(SDL_Renderer* renderer, std::string font_path, bool exact_sizes)
    : renderer_(renderer), font_path_(std::move(font_path)), exact_sizes_(exact_sizes) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0)
        max_texture_ = std::min({max_texture_, info.max_texture_width, info.max_texture_height});
}

StageRenderer::~StageRenderer() {
    forget_textures();
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
}

void StageRenderer::forget_textures() {
    for (auto& [key, t] : graphics_) SDL_DestroyTexture(t.texture);
    for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
    graphics_.clear();
    texts_.clear();
}

void StageRenderer::draw(Runtime& rt) {
    ++draw_count_;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    output_scale_ = std::max(sx, sy);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    pressed_ = rt.pressed_object();
    pressed_shade_ = pressed_ && pressed_->alpha() <= 0 ? 0 : kPressedShade;
    draw_object(rt.stage(), Matrix{}, 1);
    evict_unused();
}

double StageRenderer::pixel_scale(double tree_scale) const {
    return (exact_sizes_ ? tree_scale : snap_scale(tree_scale)) * output_scale_;
}

void StageRenderer::draw_object(const DisplayObject& obj, const Matrix& parent, double parent_alpha) {
    if (!obj.visible()) return;
    double alpha = parent_alpha * std::clamp(obj.alpha(), 0.0, 1.0);
    if (alpha <= 0 && &obj == pressed_) alpha = parent_alpha * kPressedZoneAlpha;
    if (alpha <= 0) return;
    Matrix m = parent * obj.local_matrix();
    switch (obj.kind()) {
        case ObjectKind::Graphic: draw_graphic(static_cast<const Graphic&>(obj), m, alpha); break;
        case ObjectKind::Text: draw_text(static_cast<const TextField&>(obj), m, alpha); break;
        case ObjectKind::Clip:
            for (auto& child : static_cast<const Clip&>(obj).children()) draw_object(*child, m, alpha);
            break;
    }
}

void StageRenderer::draw_graphic(const Graphic& g, const Matrix& m, double alpha) {
    const GraphicAsset& a = g.asset();
    int w = 0, h = 0;
    if (is_svg(a.path)) {
        double kx = pixel_scale(std::hypot(m.a, m.b));
        double ky = pixel_scale(std::hypot(m.c, m.d));
        w = std::clamp(static_cast<int>(std::ceil(a.width * kx - 1e-6)), 1, max_texture_);
        h = std::clamp(static_cast<int>(std::ceil(a.height * ky - 1e-6)), 1, max_texture_);
    } else {
        // A PNG has the detail it has: decode once, let the GPU filter.
        w = std::clamp(static_cast<int>(std::ceil(a.width)), 1, max_texture_);
        h = std::clamp(static_cast<int>(std::ceil(a.height)), 1, max_texture_);
    }
    if (const Texture* t = graphic_texture(a, w, h))
        draw_quad(t->texture, m, -a.origin_x, -a.origin_y, a.width - a.origin_x, a.height - a.origin_y, 0, 0, 1, 1,
                  alpha, shade_of(g));
}

const StageRenderer::Texture* StageRenderer::graphic_texture(const GraphicAsset& asset, int width, int height) {
    GraphicKey key{&asset, width, height};
    auto it = graphics_.find(key);
    if (it == graphics_.end()) {
        std::string error;
        SDL_Surface* s = decode_picture(asset.path, width, height, error);
        if (!s) {
            report_once(error + " (graphic \"" + asset.id + "\" is not drawn)");
            return nullptr;
        }
        Texture t{to_texture(renderer_, s), width, height, 0};
        SDL_FreeSurface(s);
        if (!t.texture) {
            report_once("cannot make a texture of " + asset.path + ": " + SDL_GetError());
            return nullptr;
        }
        it = graphics_.emplace(key, t).first;
    }
    it->second.last_used = draw_count_;
    return &it->second;
}

_TTF_Font* StageRenderer::font(int px, bool bold) {
    auto key = std::make_pair(px, bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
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

void StageRenderer::draw_text(const TextField& t, const Matrix& m, double alpha) {
    if (t.text().empty()) return;
    const TextStyle& st = t.style();
    double k = pixel_scale(std::hypot(m.c, m.d));
    int font_px = std::max(1, static_cast<int>(std::lround(st.size * k)));
    double px_per_unit = font_px / st.size;  // the font's real scale after rounding
    int wrap_px = std::max(1, static_cast<int>(std::floor(st.width * px_per_unit)));
    const Texture* tex = text_texture(t, font_px, wrap_px);
    if (!tex) return;
    double tw = tex->width / px_per_unit, th = tex->height / px_per_unit;
    double left = st.align == TextAlign::Left ? 0 : st.align == TextAlign::Center ? (st.width - tw) / 2 : st.width - tw;
    // The field's box clips its text.
    double x0 = std::max(left, 0.0), x1 = std::min(left + tw, st.width);
    double y1 = std::min(th, st.height);
    if (x1 <= x0 || y1 <= 0) return;
    draw_quad(tex->texture, m, x0, 0, x1, y1, (x0 - left) / tw, 0, (x1 - left) / tw, y1 / th, alpha, shade_of(t));
}

const StageRenderer::Texture* StageRenderer::text_texture(const TextField& t, int font_px, int wrap_px) {
    const TextStyle& st = t.style();
    std::string key = std::to_string(font_px) + '/' + std::to_string(wrap_px) + '/' + std::to_string(st.color) + '/' +
                      std::to_string(static_cast<int>(st.align)) + '/' + (st.bold ? "b" : "r") + '/' + t.text();
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        TTF_Font* f = font(font_px, st.bold);
        if (!f) return nullptr;
        TTF_SetFontWrappedAlign(f, wrapped_align(st.align));
        SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, t.text().c_str(), rgba(st.color), wrap_px);
        if (!s) {
            report_once("cannot draw the text \"" + t.text() + "\": " + TTF_GetError());
            return nullptr;
        }
        Texture tex{to_texture(renderer_, s), s->w, s->h, 0};
        SDL_FreeSurface(s);
        if (!tex.texture) return nullptr;
        it = texts_.emplace(std::move(key), tex).first;
    }
    it->second.last_used = draw_count_;
    return &it->second;
}

void StageRenderer::draw_quad(SDL_Texture* tex, const Matrix& m, double x0, double y0, double x1, double y1, double u0,
                              double v0, double u1, double v1, double alpha, std::uint8_t shade) {
    SDL_Color c{shade, shade, shade, static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255))};
    auto vertex = [&](double x, double y, double u, double v) {
        Point p = m.apply({x, y});
        return SDL_Vertex{{static_cast<float>(p.x), static_cast<float>(p.y)}, c,
                          {static_cast<float>(u), static_cast<float>(v)}};
    };
    const SDL_Vertex v[4] = {vertex(x0, y0, u0, v0), vertex(x1, y0, u1, v0), vertex(x1, y1, u1, v1),
                             vertex(x0, y1, u0, v1)};
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, tex, v, 4, indices, 6);
}

std::uint8_t StageRenderer::shade_of(const DisplayObject& obj) const {
    return pressed_ && obj.is_under(*pressed_) ? pressed_shade_ : 255;
}

void StageRenderer::evict_unused() {
    auto unused_for = [this](std::int64_t draws) {
        return [this, draws](const Texture& t) { return draw_count_ - t.last_used > draws; };
    };
    auto drop = [](auto& cache, auto pred) {
        for (auto it = cache.begin(); it != cache.end();)
            if (pred(it->second)) {
                SDL_DestroyTexture(it->second.texture);
                it = cache.erase(it);
            } else {
                ++it;
            }
    };
    drop(texts_, unused_for(kKeepUnusedTextDraws));
    std::int64_t pixels = 0;
    for (auto& [key, t] : graphics_) pixels += static_cast<std::int64_t>(t.width) * t.height;
    if (pixels > kGraphicPixelBudget) drop(graphics_, [this](const Texture& t) { return t.last_used < draw_count_; });
    else drop(graphics_, unused_for(kKeepUnusedGraphicDraws));
}

}  // namespace hrx
