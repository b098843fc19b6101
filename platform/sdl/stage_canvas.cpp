#include "platform/sdl/stage_canvas.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "platform/sdl/damage.hpp"

namespace hrx {

namespace {

// Past this share of the target, one whole redraw costs less than regions.
constexpr double kWholeShare = 0.5;

std::int64_t area(const SDL_Rect& r) { return static_cast<std::int64_t>(r.w) * r.h; }

constexpr compose::Pixel kBlack = 0xFF000000;

// "" when `got` and `want` hold the same pixels, else the count and the first.
std::string differences(const std::vector<compose::Pixel>& got, const std::vector<compose::Pixel>& want, int width,
                        const char* got_name, const char* want_name) {
    std::size_t differ = 0, first = 0;
    for (std::size_t i = want.size(); i-- > 0;)
        if (got[i] != want[i]) {
            ++differ;
            first = i;
        }
    if (!differ) return "";
    char text[200];
    std::snprintf(text, sizeof text, "%zu pixels differ, the first at (%zu, %zu): %s has 0x%08x where %s has 0x%08x",
                  differ, first % width, first / width, got_name, got[first], want_name, want[first]);
    return text;
}

}  // namespace

SDL_Rect letterbox_in_pixels(SDL_Renderer* renderer, int out_w, int out_h) {
    int logical_w = 0, logical_h = 0;
    SDL_RenderGetLogicalSize(renderer, &logical_w, &logical_h);
    if (logical_w <= 0 || logical_h <= 0 || out_w <= 0 || out_h <= 0) return {0, 0, out_w, out_h};
    float want = static_cast<float>(logical_w) / logical_h, real = static_cast<float>(out_w) / out_h;
    if (std::fabs(want - real) < 0.0001f) return {0, 0, out_w, out_h};
    if (want > real) {
        float scale = static_cast<float>(out_w) / logical_w;
        return {0, 0, out_w, static_cast<int>(std::floor(logical_h * scale))};
    }
    float scale = static_cast<float>(out_h) / logical_h;
    return {0, 0, static_cast<int>(std::floor(logical_w * scale)), out_h};
}

void compose_whole(std::vector<compose::Pixel>& pixels, int width, int height, const std::vector<DrawItem>& items) {
    pixels.assign(static_cast<std::size_t>(width) * height, kBlack);
    compose_items({pixels.data(), width, height, width}, items, nullptr);
}

StageCanvas::StageCanvas(SDL_Renderer* renderer, StageRenderer& stage) : renderer_(renderer), stage_(stage) {}

StageCanvas::~StageCanvas() {
    if (texture_) SDL_DestroyTexture(texture_);
}

void StageCanvas::lose_target() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    upload_whole_ = true;
}

compose::Target StageCanvas::frame() { return {pixels_.data(), width_, height_, width_}; }

// A frame buffer and a texture the size of the letterbox in output pixels;
// a new size composes anew. The texture can be a render target only so that
// the check can read it back.
bool StageCanvas::ensure_texture() {
    int out_w = 0, out_h = 0;
    SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
    SDL_Rect box = letterbox_in_pixels(renderer_, out_w, out_h);
    if (box.w <= 0 || box.h <= 0) return false;
    if (box.w != width_ || box.h != height_) {
        lose_target();
        width_ = box.w;
        height_ = box.h;
        pixels_.assign(static_cast<std::size_t>(width_) * height_, kBlack);
        compose_whole_ = true;
    }
    if (texture_) return true;
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
    if (!texture_) return false;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    upload_whole_ = true;
    return true;
}

StageCanvas::Result StageCanvas::update(Runtime& rt, bool wait) {
    if (!ensure_texture()) return Result::Pending;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    DrawList list = stage_.collect(rt, sx);
    if (!list.complete) {
        if (!wait) return Result::Pending;
        list = stage_.collect_complete(rt, sx);
    }
    std::vector<SDL_Rect> regions;
    std::int64_t pixels = 0;
    const SDL_Rect all{0, 0, width_, height_};
    if (!compose_whole_) {
        for (const SDL_Rect& r : changed_regions(drawn_, list.items)) {
            SDL_Rect cut;
            if (SDL_IntersectRect(&r, &all, &cut)) {
                regions.push_back(cut);
                pixels += area(cut);
            }
        }
        if (pixels <= kWholeShare * area(all)) {
            regions = merge_regions(std::move(regions), all);
            pixels = 0;
            for (const SDL_Rect& r : regions) pixels += area(r);
        }
    }
    drawn_ = std::move(list.items);
    if (!compose_whole_ && regions.empty() && !upload_whole_) {
        last_ = {};
        return Result::Unchanged;
    }
    const bool whole = compose_whole_ || pixels > kWholeShare * area(all);
    if (whole) {
        compose_whole(pixels_, width_, height_, drawn_);
        last_ = {true, 0, 1, true};
    } else {
        for (const SDL_Rect& r : regions) {
            compose::fill(frame(), {r.x, r.y, r.w, r.h}, kBlack);
            compose_items(frame(), drawn_, &r);
        }
        last_ = {false, static_cast<int>(regions.size()), static_cast<double>(pixels) / area(all), upload_whole_};
    }
    if (whole || upload_whole_) {
        upload(nullptr);
    } else {
        for (const SDL_Rect& r : regions) upload(&r);
    }
    compose_whole_ = upload_whole_ = false;
    return Result::Changed;
}

void StageCanvas::upload(const SDL_Rect* r) {
    const compose::Pixel* from = pixels_.data() + (r ? static_cast<std::size_t>(r->y) * width_ + r->x : 0);
    SDL_UpdateTexture(texture_, r, from, width_ * static_cast<int>(sizeof(compose::Pixel)));
}

void StageCanvas::show() {
    SDL_SetRenderTarget(renderer_, nullptr);
    int out_w = 0, out_h = 0;
    SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
    // Bands beside the stage only when the window's shape leaves them.
    if (!texture_ || width_ != out_w || height_ != out_h) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    if (texture_) SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
}

std::string StageCanvas::compare_with_full_redraw() {
    if (!texture_ || compose_whole_) return "no picture yet";
    std::vector<compose::Pixel> whole;
    compose_whole(whole, width_, height_, drawn_);
    std::string diff = differences(pixels_, whole, width_, "the frame", "a whole redraw");
    if (!diff.empty()) return diff;
    std::vector<compose::Pixel> shown(pixels_.size());
    SDL_SetRenderTarget(renderer_, texture_);
    int read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shown.data(), width_ * 4);
    SDL_SetRenderTarget(renderer_, nullptr);
    if (read != 0) return std::string("cannot read the texture back: ") + SDL_GetError();
    return differences(shown, pixels_, width_, "the texture", "the frame");
}

}  // namespace hrx
