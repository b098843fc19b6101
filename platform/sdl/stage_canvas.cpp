#include "platform/sdl/stage_canvas.hpp"

#include <cmath>
#include <cstdint>

#include "platform/sdl/damage.hpp"

namespace hrx {

namespace {

// Past this share of the target, one whole redraw costs less than regions.
constexpr double kWholeShare = 0.5;

std::int64_t area(const SDL_Rect& r) { return static_cast<std::int64_t>(r.w) * r.h; }

std::vector<std::uint32_t> read_target(SDL_Renderer* r, SDL_Texture* t, int w, int h) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
    SDL_SetRenderTarget(r, t);
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4);
    SDL_SetRenderTarget(r, nullptr);
    return pixels;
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

StageCanvas::StageCanvas(SDL_Renderer* renderer, StageRenderer& stage) : renderer_(renderer), stage_(stage) {}

StageCanvas::~StageCanvas() {
    if (target_) SDL_DestroyTexture(target_);
    if (check_) SDL_DestroyTexture(check_);
}

void StageCanvas::lose_target() {
    if (target_) SDL_DestroyTexture(target_);
    if (check_) SDL_DestroyTexture(check_);
    target_ = check_ = nullptr;
    whole_next_ = true;
}

// A target the size of the letterbox in output pixels, made anew when the
// window's size changes.
bool StageCanvas::ensure_target() {
    int out_w = 0, out_h = 0;
    SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
    SDL_Rect box = letterbox_in_pixels(renderer_, out_w, out_h);
    if (target_ && box.w == width_ && box.h == height_) return true;
    lose_target();
    width_ = box.w;
    height_ = box.h;
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
    if (!target_) return false;
    SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(target_, SDL_ScaleModeNearest);
    return true;
}

StageCanvas::Result StageCanvas::update(Runtime& rt, bool wait) {
    SDL_SetRenderTarget(renderer_, nullptr);
    if (!ensure_target()) return Result::Pending;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    DrawList list = stage_.collect(rt, sx);
    while (!list.complete) {
        if (!wait) return Result::Pending;
        stage_.wait_for_pictures();
        list = stage_.collect(rt, sx);
    }
    SDL_SetRenderTarget(renderer_, target_);
    std::vector<SDL_Rect> regions;
    std::int64_t pixels = 0;
    const SDL_Rect all{0, 0, width_, height_};
    if (!whole_next_) {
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
    if (!whole_next_ && regions.empty()) {
        last_ = {false, 0, 0};
        return Result::Unchanged;
    }
    if (whole_next_ || pixels > kWholeShare * area(all)) {
        redraw_whole();
        last_ = {true, 0, 1};
    } else {
        redraw_regions(regions);
        last_ = {false, static_cast<int>(regions.size()), static_cast<double>(pixels) / area(all)};
    }
    whole_next_ = false;
    SDL_SetRenderTarget(renderer_, nullptr);
    return Result::Changed;
}

void StageCanvas::redraw_whole() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    stage_.draw_items(drawn_, nullptr);
}

void StageCanvas::redraw_regions(const std::vector<SDL_Rect>& regions) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    for (const SDL_Rect& r : regions) {
        SDL_RenderFillRect(renderer_, &r);
        stage_.draw_items(drawn_, &r);
    }
}

void StageCanvas::show() {
    SDL_SetRenderTarget(renderer_, nullptr);
    int out_w = 0, out_h = 0;
    SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
    // Bands beside the stage only when the window's shape leaves them.
    if (!target_ || width_ != out_w || height_ != out_h) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    if (target_) SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
}

std::string StageCanvas::compare_with_full_redraw() {
    if (!target_) return "no picture yet";
    if (!check_)
        check_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
    if (!check_) return std::string("cannot make a second target: ") + SDL_GetError();
    SDL_SetRenderTarget(renderer_, check_);
    redraw_whole();
    SDL_SetRenderTarget(renderer_, nullptr);
    std::vector<std::uint32_t> whole = read_target(renderer_, check_, width_, height_);
    std::vector<std::uint32_t> kept = read_target(renderer_, target_, width_, height_);
    std::size_t differ = 0, first = 0;
    for (std::size_t i = whole.size(); i-- > 0;)
        if (whole[i] != kept[i]) {
            ++differ;
            first = i;
        }
    if (!differ) return "";
    char text[160];
    std::snprintf(text, sizeof text,
                  "%zu pixels differ, the first at (%zu, %zu): 0x%08x where a whole redraw gives 0x%08x", differ,
                  first % width_, first / width_, kept[first], whole[first]);
    return text;
}

}  // namespace hrx
