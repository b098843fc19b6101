#pragma once

// Turns the display tree into the quads the compositor draws: graphics
// rasterised for the pixel size they are drawn at, text through SDL_ttf,
// both kept as premultiplied pictures in memory. Used by the window (through
// StageCanvas) and by screenshots, so both show the same picture.

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/runtime.hpp"
#include "platform/compose/compositor.hpp"
#include "platform/sdl/picture_workers.hpp"

struct _TTF_Font;

namespace hrx {

// The shipped font: `assets_dir/fonts/DejaVuSans.ttf`, or the repository's
// copy when a movie lives elsewhere (the test movie).
std::string font_path_for(const Runtime& rt);

// One textured quad of the stage as it will be drawn. Everything that decides
// its pixels is here (picture, corners, texture rectangle, opacity, shade),
// so two equal items draw equal pixels: the damage finder compares them.
struct DrawItem {
    const DisplayObject* object = nullptr;  // matches an item across frames
    std::shared_ptr<const compose::Picture> picture;
    std::uint64_t picture_id = 0;  // same picture id, same texels
    compose::Quad quad;
    SDL_Rect bounds{};  // every pixel the quad can touch
};

bool same_look(const DrawItem& a, const DrawItem& b);

// What the stage is composed over: opaque black.
inline constexpr compose::Pixel kOpaqueBlack = 0xFF000000;

// Draws the items that touch `clip` (all of them for nullptr), clipped to it.
void compose_items(const compose::Target& target, const std::vector<DrawItem>& items, const SDL_Rect* clip);
// Composes `area` anew, as over black: from the topmost item that hides all
// beneath it there, so neither the black nor what it hides is drawn.
void compose_anew(const compose::Target& target, const std::vector<DrawItem>& items, const SDL_Rect& area);

// The stage's items bottom to top; `complete` is false while a picture they
// need is still being rasterised (an item is then missing).
struct DrawList {
    std::vector<DrawItem> items;
    bool complete = true;
};

class StageRenderer {
  public:
    // `worker_threads` > 0 rasterises pictures off the caller's thread;
    // `on_picture` then runs on a worker as each picture is ready. Pictures
    // come through `cache` when there is one.
    explicit StageRenderer(std::string font_path, int worker_threads = 0, std::function<void()> on_picture = {},
                           PictureCache* cache = nullptr);
    ~StageRenderer();
    StageRenderer(const StageRenderer&) = delete;
    StageRenderer& operator=(const StageRenderer&) = delete;

    // The items of the stage with their corners in pixels, `pixels_per_unit`
    // pixels a stage unit, into `list` (whose buffer it reuses).
    void collect(Runtime& rt, double pixels_per_unit, DrawList& list);
    // The same once every picture they need is in, waiting for them.
    void collect_complete(Runtime& rt, double pixels_per_unit, DrawList& list);
    DrawList collect_complete(Runtime& rt, double pixels_per_unit);
    // Blocks until the pictures asked for so far are rasterised.
    void wait_for_pictures();

    // Lets go of every kept picture (the system is short of memory); they
    // come back as they are drawn.
    void forget_pictures();
    // Rasterised graphics held in the cache now, and their pixels.
    std::size_t pictures_kept() const { return graphics_.size(); }
    std::int64_t pixels_kept() const;

    // Pictures not drawn now are kept while all kept pictures hold at most
    // this many pixels (a 960 by 640 stage is 0.6 million). Pictures met
    // again come back from the disk cache at memory speed, so a small
    // working set is enough.
    static constexpr std::int64_t kPictureBudget = 2 * 1024 * 1024;
    void keep_pictures_up_to(std::int64_t pixels);

  private:
    struct Stored {
        std::shared_ptr<const compose::Picture> picture;  // nullptr: a picture that cannot be read
        int width = 0;
        int height = 0;
        std::uint64_t id = 0;
        std::int64_t last_used = 0;
        // The page that drew it last: a movie root clip on one of its frames,
        // or the shell: what code added over the timeline (panels).
        std::weak_ptr<const Clip> page;
        int page_frame = 0;
        bool shell = true;
    };
    using GraphicKey = std::tuple<const GraphicAsset*, int, int>;
    struct Page {
        std::shared_ptr<const Clip> root;
        int frame = 0;
    };
    struct Walk {
        DrawList* out;
        double pixel_scale;  // output pixels per stage unit
        Page page;
    };

    void collect_all(Runtime& rt, Walk& walk);
    void collect_object(const DisplayObject& obj, const Matrix& parent, double parent_alpha, Walk& walk);
    void collect_graphic(const Graphic& g, const Matrix& m, double alpha, Walk& walk);
    void collect_text(const TextField& t, const Matrix& m, double alpha, Walk& walk);
    Stored* graphic_picture(const GraphicAsset& asset, int width, int height, const Page& page);
    Stored* text_picture(const TextField& t, int font_px, int wrap_px);
    void take_finished_pictures();
    GraphicKey store_picture(const GraphicKey& key, compose::Picture picture);
    _TTF_Font* font(int px, bool bold);
    void add_quad(Walk& walk, const DisplayObject& obj, const Stored& tex, const Matrix& m, double x0, double y0,
                  double x1, double y1, double u0, double v0, double u1, double v1, double alpha, std::uint8_t shade);
    std::uint8_t shade_of(const DisplayObject& obj) const;
    void evict_unused();
    static double snapped(double tree_scale, const Walk& walk);

    std::string font_path_;
    PictureCache* cache_;
    std::int64_t draw_count_ = 0;
    std::uint64_t next_picture_ = 1;
    std::map<GraphicKey, Stored> graphics_;
    std::int64_t picture_budget_ = kPictureBudget;
    std::vector<std::map<GraphicKey, Stored>::iterator> oldest_;  // kept so that evicting allocates nothing
    std::map<std::string, Stored> texts_;
    std::string text_key_;  // kept so that looking a text up allocates nothing
    std::map<std::pair<int, bool>, _TTF_Font*> fonts_;
    bool font_failed_ = false;
    std::map<GraphicKey, std::uint64_t> pending_;  // being rasterised, by job id
    std::map<std::uint64_t, GraphicKey> jobs_;
    std::unique_ptr<PictureWorkers> workers_;
    const DisplayObject* pressed_ = nullptr;  // drawn darker while a finger holds it
    std::uint8_t pressed_shade_ = 255;
};

}  // namespace hrx
