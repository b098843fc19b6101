#include "platform/sdl/stage_canvas.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/sdl/damage.hpp"
#include "platform/sdl/screen_readback.hpp"

namespace hrx {

namespace {

// Past this share of the target, one whole redraw costs less than regions.
constexpr double kWholeShare = 0.5;

std::int64_t area(const SDL_Rect& r) { return static_cast<std::int64_t>(r.w) * r.h; }

// A window surface or screen without alpha leaves its top byte as it likes:
// what is read back is made opaque.
constexpr compose::Pixel kBlack = kOpaqueBlack;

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

// Whether a surface keeps its pixels as the frame does (0xAARRGGBB, or
// 0x..RRGGBB with the top byte unused, as X11's 24-bit visual): its rows are
// then copied as they are, where SDL's blit would convert pixel by pixel.
bool holds_frame_bytes(const SDL_Surface* s) {
    const SDL_PixelFormat* f = s->format;
    return !SDL_MUSTLOCK(s) && f->BytesPerPixel == 4 && f->Rmask == 0x00FF0000 && f->Gmask == 0x0000FF00 &&
           f->Bmask == 0x000000FF;
}

}  // namespace

// The largest centred rectangle of the logical shape that fits the output. For 960x640 in
// 1920x1080 the output is the wider shape, so the height sets the scale, 1080 / 640 = 1.6875, the
// width is 1620 and x is 150. A size of zero or less on either side yields the whole output.
SDL_Rect letterbox(int logical_w, int logical_h, int out_w, int out_h) {
    if (logical_w <= 0 || logical_h <= 0 || out_w <= 0 || out_h <= 0) return {0, 0, out_w, out_h};
    float want = static_cast<float>(logical_w) / logical_h, real = static_cast<float>(out_w) / out_h;
    if (std::fabs(want - real) < 0.0001f) return {0, 0, out_w, out_h};
    if (want > real) {
        float scale = static_cast<float>(out_w) / logical_w;
        int h = static_cast<int>(std::floor(logical_h * scale));
        return {0, (out_h - h) / 2, out_w, h};
    }
    float scale = static_cast<float>(out_h) / logical_h;
    int w = static_cast<int>(std::floor(logical_w * scale));
    return {(out_w - w) / 2, 0, w, out_h};
}

SDL_Rect letterbox_in_pixels(SDL_Renderer* renderer, int out_w, int out_h) {
    int logical_w = 0, logical_h = 0;
    SDL_RenderGetLogicalSize(renderer, &logical_w, &logical_h);
    SDL_Rect box = letterbox(logical_w, logical_h, out_w, out_h);
    // Only the size is used; the position is left to SDL, whose viewport places the copy.
    return {0, 0, box.w, box.h};
}

void compose_whole(std::vector<compose::Pixel>& pixels, int width, int height, const std::vector<DrawItem>& items) {
    pixels.assign(static_cast<std::size_t>(width) * height, kBlack);
    compose_items({pixels.data(), width, height, width}, items, nullptr);
}

StageCanvas::StageCanvas(SDL_Renderer* renderer, StageRenderer& stage) : renderer_(renderer), stage_(stage) {}

StageCanvas::StageCanvas(SDL_Window* window, int stage_width, int stage_height, StageRenderer& stage)
    : window_(window), stage_width_(stage_width), stage_height_(stage_height), stage_(stage) {}

StageCanvas::~StageCanvas() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (pixels_surface_) SDL_FreeSurface(pixels_surface_);
}

// The frame buffer and drawn_ survive, so the next update uploads the frame again without having
// to recompose it.
void StageCanvas::lose_target() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    surface_ = nullptr;  // the window's own; SDL makes it again
    upload_whole_ = true;
}

compose::Target StageCanvas::frame() {
    if (!in_place_) return {pixels_.data(), width_, height_, width_};
    const int stride = surface_->pitch / static_cast<int>(sizeof(compose::Pixel));
    auto* at = static_cast<compose::Pixel*>(surface_->pixels) + static_cast<std::ptrdiff_t>(box_.y) * stride + box_.x;
    return {at, width_, height_, stride};
}

std::vector<compose::Pixel> StageCanvas::frame_pixels() {
    if (!in_place_) return pixels_;
    const compose::Target f = frame();
    std::vector<compose::Pixel> copy(static_cast<std::size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y)
        std::memcpy(copy.data() + static_cast<std::size_t>(y) * width_,
                    f.pixels + static_cast<std::ptrdiff_t>(y) * f.stride,
                    static_cast<std::size_t>(width_) * sizeof(compose::Pixel));
    return copy;
}

void StageCanvas::resize(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    if (in_place_) std::vector<compose::Pixel>().swap(pixels_);
    else pixels_.assign(static_cast<std::size_t>(width_) * height_, kBlack);
    if (pixels_surface_) SDL_FreeSurface(pixels_surface_);
    pixels_surface_ = nullptr;
    compose_whole_ = true;
}

bool StageCanvas::ensure_output() { return window_ ? ensure_surface() : ensure_texture(); }

// A frame buffer and a texture the size of the letterbox in output pixels;
// a new size composes anew. A static texture: the renderer needs no frame
// buffer object of its own nor a copy of the pixels to hand out.
bool StageCanvas::ensure_texture() {
    int out_w = 0, out_h = 0;
    SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
    SDL_Rect box = letterbox_in_pixels(renderer_, out_w, out_h);
    if (box.w <= 0 || box.h <= 0) return false;
    if (box.w != width_ || box.h != height_) {
        lose_target();
        resize(box.w, box.h);
    }
    if (texture_) return true;
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width_, height_);
    if (!texture_) return false;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    upload_whole_ = true;
    return true;
}

// Where the surface keeps the frame's bytes the stage is composed on it in
// place, with no frame buffer of its own to copy from; a new surface then
// holds no picture yet.
bool StageCanvas::ensure_surface() {
    if (!surface_) {
        surface_ = SDL_GetWindowSurface(window_);
        if (!surface_) return false;
        upload_whole_ = true;
        const bool in_place = holds_frame_bytes(surface_);
        if (in_place || in_place != in_place_) width_ = height_ = 0;
        in_place_ = in_place;
    }
    box_ = letterbox(stage_width_, stage_height_, surface_->w, surface_->h);
    if (box_.w <= 0 || box_.h <= 0) return false;
    resize(box_.w, box_.h);
    return true;
}

// Goes from window units to surface pixels, which differ on high-density screens, then out of the
// letterbox into stage units. With a 960x640 stage, window and surface at 1920x1080 and the box at
// x 150, width 1620, x = 960 gives (960 - 150) * 960 / 1620 = 480. Nothing is clamped: x = 0, in
// the left band, gives -88. Without a surface the point comes back as it was.
SDL_Point StageCanvas::to_stage(int x, int y) const {
    int window_w = 0, window_h = 0;
    SDL_GetWindowSize(window_, &window_w, &window_h);
    if (!surface_ || window_w <= 0 || window_h <= 0 || box_.w <= 0 || box_.h <= 0) return {x, y};
    double px = static_cast<double>(x) * surface_->w / window_w, py = static_cast<double>(y) * surface_->h / window_h;
    return {static_cast<int>((px - box_.x) * stage_width_ / box_.w),
            static_cast<int>((py - box_.y) * stage_height_ / box_.h)};
}

StageCanvas::Result StageCanvas::update(Runtime& rt, bool wait) {
    if (!ensure_output()) return Result::Pending;
    float sx = 1, sy = 1;
    if (renderer_) SDL_RenderGetScale(renderer_, &sx, &sy);
    const double scale = renderer_ ? sx : static_cast<double>(width_) / stage_width_;
    stage_.collect(rt, scale, next_);
    if (!next_.complete) {
        if (!wait) {
            let_go_of_drawn_pictures();
            return Result::Pending;
        }
        stage_.collect_complete(rt, scale, next_);
    }
    const std::int64_t pixels = find_regions(compose_whole_);
    std::swap(drawn_, next_.items);
    drawn_pictures_ = true;
    next_.items.clear();  // lets go of pictures no longer drawn
    if (!compose_whole_ && regions_.empty() && !upload_whole_) {
        last_ = {};
        return Result::Unchanged;
    }
    const SDL_Rect all{0, 0, width_, height_};
    const bool whole = compose_whole_ || pixels > kWholeShare * area(all);
    if (whole) {
        compose_anew(frame(), drawn_, all);
        last_ = {true, 0, 1, true};
    } else {
        for (const SDL_Rect& r : regions_) compose_anew(frame(), drawn_, r);
        last_ = {false, static_cast<int>(regions_.size()), static_cast<double>(pixels) / area(all), upload_whole_};
    }
    if (whole || upload_whole_) {
        upload(nullptr);
    } else {
        for (const SDL_Rect& r : regions_) upload(&r);
    }
    compose_whole_ = upload_whole_ = false;
    return Result::Changed;
}

// The frame buffer holds what the last items drew, and the damage finder
// compares items by picture id: while a new scene's pictures load, the old
// scene's may go now rather than once the new ones are all in.
void StageCanvas::let_go_of_drawn_pictures() {
    if (!drawn_pictures_) return;
    for (DrawItem& item : drawn_) item.picture.reset();
    drawn_pictures_ = false;
}

std::int64_t StageCanvas::find_regions(bool whole) {
    regions_.clear();
    if (whole) return 0;
    std::int64_t pixels = 0;
    const SDL_Rect all{0, 0, width_, height_};
    for (const SDL_Rect& r : changes_.changed(drawn_, next_.items)) {
        SDL_Rect cut;
        if (SDL_IntersectRect(&r, &all, &cut)) {
            regions_.push_back(cut);
            pixels += area(cut);
        }
    }
    if (pixels > kWholeShare * area(all)) return pixels;
    regions_ = merge_regions(std::move(regions_), all);
    pixels = 0;
    for (const SDL_Rect& r : regions_) pixels += area(r);
    return pixels;
}

void StageCanvas::upload(const SDL_Rect* r) {
    const int pitch = width_ * static_cast<int>(sizeof(compose::Pixel));
    if (texture_) {
        const compose::Pixel* from = pixels_.data() + (r ? static_cast<std::size_t>(r->y) * width_ + r->x : 0);
        SDL_UpdateTexture(texture_, r, from, pitch);
        return;
    }
    SDL_Rect area = r ? *r : SDL_Rect{0, 0, width_, height_};
    if (!r) {
        fill_bands();
        show_whole_ = true;
    }
    SDL_Rect to{box_.x + area.x, box_.y + area.y, area.w, area.h};
    unshown_.push_back(to);
    if (in_place_) return;
    if (holds_frame_bytes(surface_)) {
        copy_rows(area, to);
        return;
    }
    if (!pixels_surface_) {
        pixels_surface_ =
            SDL_CreateRGBSurfaceWithFormatFrom(pixels_.data(), width_, height_, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
        if (!pixels_surface_) return;
        SDL_SetSurfaceBlendMode(pixels_surface_, SDL_BLENDMODE_NONE);
    }
    SDL_BlitSurface(pixels_surface_, &area, surface_, &to);
}

// Black beside the stage, where the window's shape leaves room.
void StageCanvas::fill_bands() {
    const Uint32 black = SDL_MapRGB(surface_->format, 0, 0, 0);
    const int right = box_.x + box_.w, bottom = box_.y + box_.h;
    const SDL_Rect bands[] = {{0, 0, surface_->w, box_.y},
                              {0, bottom, surface_->w, surface_->h - bottom},
                              {0, box_.y, box_.x, box_.h},
                              {right, box_.y, surface_->w - right, box_.h}};
    for (const SDL_Rect& band : bands)
        if (band.w > 0 && band.h > 0) SDL_FillRect(surface_, &band, black);
}

void StageCanvas::copy_rows(const SDL_Rect& from, const SDL_Rect& to) {
    const std::size_t bytes = static_cast<std::size_t>(from.w) * sizeof(compose::Pixel);
    auto* out = static_cast<std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(to.y) * surface_->pitch +
                static_cast<std::ptrdiff_t>(to.x) * 4;
    const compose::Pixel* in = pixels_.data() + static_cast<std::size_t>(from.y) * width_ + from.x;
    for (int y = 0; y < from.h; ++y, out += surface_->pitch, in += width_) std::memcpy(out, in, bytes);
}

// On the surface path, regions gather in unshown_ over any number of updates until they are shown
// here; `whole` forces the entire surface out. The renderer path copies the full texture each
// time.
void StageCanvas::present(bool whole) {
    if (window_) {
        if (!surface_) return;
        if (whole || show_whole_) SDL_UpdateWindowSurface(window_);
        else if (!unshown_.empty())
            SDL_UpdateWindowSurfaceRects(window_, unshown_.data(), static_cast<int>(unshown_.size()));
        unshown_.clear();
        show_whole_ = false;
        return;
    }
    copy_to_back_buffer();
    SDL_RenderPresent(renderer_);
}

void StageCanvas::copy_to_back_buffer() {
    int out_w = 0, out_h = 0;
    SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
    // Bands beside the stage only when the window's shape leaves them.
    if (!texture_ || width_ != out_w || height_ != out_h) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    if (texture_) SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
}

// What the renderer shows of the stage: the back buffer is undefined after a
// present, so draw, read, then present again.
std::vector<compose::Pixel> StageCanvas::read_back_buffer(std::string& error) {
    copy_to_back_buffer();
    int out_w = 0, out_h = 0;
    SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
    // Read into a buffer the size of the whole output, which holds the
    // stage's area however SDL rounds it, then keep that area.
    std::vector<compose::Pixel> whole(static_cast<std::size_t>(out_w) * out_h);
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, whole.data(), out_w * 4) == 0;
    if (!ok) error = std::string("cannot read the window: ") + SDL_GetError();
    SDL_RenderPresent(renderer_);
    std::vector<compose::Pixel> shown(static_cast<std::size_t>(width_) * height_);
    for (int y = 0; ok && y < height_ && y < out_h; ++y)
        for (int x = 0; x < width_ && x < out_w; ++x)
            shown[static_cast<std::size_t>(y) * width_ + x] = whole[static_cast<std::size_t>(y) * out_w + x] | kBlack;
    return shown;
}

// What the renderer or the surface shows of the stage, as SDL holds it.
std::vector<compose::Pixel> StageCanvas::read_shown(std::string& error) {
    if (renderer_) return read_back_buffer(error);
    std::vector<compose::Pixel> shown(static_cast<std::size_t>(width_) * height_);
    const int pitch = width_ * static_cast<int>(sizeof(compose::Pixel));
    SDL_Surface* to =
        SDL_CreateRGBSurfaceWithFormatFrom(shown.data(), width_, height_, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
    if (!to) {
        error = std::string("cannot read the window's surface: ") + SDL_GetError();
        return shown;
    }
    SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(surface_, &box_, to, nullptr);
    SDL_FreeSurface(to);
    for (compose::Pixel& p : shown) p |= kBlack;
    return shown;
}

std::string StageCanvas::compare_with_full_redraw() {
    if (!(texture_ || surface_) || compose_whole_) return "no picture yet";
    if (!drawn_pictures_) return "new pictures are still being read";
    std::vector<compose::Pixel> whole;
    compose_whole(whole, width_, height_, drawn_);
    const std::vector<compose::Pixel> composed = frame_pixels();
    std::string diff = differences(composed, whole, width_, "the frame", "a whole redraw");
    if (!diff.empty()) return diff;
    std::string error;
    std::vector<compose::Pixel> shown = read_shown(error);
    if (!error.empty()) return error;
    return differences(shown, composed, width_, texture_ ? "the renderer" : "the window's surface", "the frame");
}

SDL_Window* StageCanvas::window() const { return window_ ? window_ : SDL_RenderGetWindow(renderer_); }

bool StageCanvas::can_read_screen() const { return hrx::can_read_screen(window()); }

std::string StageCanvas::compare_screen_with_full_redraw() {
    if (!(texture_ || surface_) || compose_whole_) return "no picture yet";
    if (!drawn_pictures_) return "new pictures are still being read";
    SDL_Rect area = box_;
    if (renderer_) {
        int out_w = 0, out_h = 0, logical_w = 0, logical_h = 0;
        SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
        SDL_RenderGetLogicalSize(renderer_, &logical_w, &logical_h);
        area = letterbox(logical_w, logical_h, out_w, out_h);
    }
    if (area.w != width_ || area.h != height_) return "the stage's area on the screen is not the frame's size";
    std::string error;
    std::vector<compose::Pixel> shown = read_screen(window(), area, error);
    if (!error.empty()) return error;
    std::vector<compose::Pixel> whole;
    compose_whole(whole, width_, height_, drawn_);
    return differences(shown, whole, width_, "the screen", "a whole redraw");
}

bool StageCanvas::save_shown(const std::string& png, std::string& error) {
    std::vector<compose::Pixel> shown = read_shown(error);
    return error.empty() && save_png(shown.data(), width_, height_, png, error);
}

}  // namespace hrx
