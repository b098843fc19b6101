#pragma once

// Draws the display tree on an SDL renderer: graphics rasterised for the
// pixel size they are drawn at and kept as textures, text through SDL_ttf.
// Used by the window and by screenshots, so both show the same picture.

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "engine/runtime.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

namespace hrx {

// The shipped font: `assets_dir/fonts/DejaVuSans.ttf`, or the repository's
// copy when a movie lives elsewhere (the test movie).
std::string font_path_for(const Runtime& rt);

class StageRenderer {
  public:
    // `exact_sizes`: rasterise at the very size drawn, for one-off pictures
    // on a renderer that samples without filtering (the software one).
    StageRenderer(SDL_Renderer* renderer, std::string font_path, bool exact_sizes = false);
    ~StageRenderer();
    StageRenderer(const StageRenderer&) = delete;
    StageRenderer& operator=(const StageRenderer&) = delete;

    // Clears the target and draws the stage; the caller presents.
    void draw(Runtime& rt);
    // Textures die with a lost render device (Android): build them anew.
    void forget_textures();

  private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::int64_t last_used = 0;
    };
    using GraphicKey = std::tuple<const GraphicAsset*, int, int>;

    void draw_object(const DisplayObject& obj, const Matrix& parent, double parent_alpha);
    void draw_graphic(const Graphic& g, const Matrix& m, double alpha);
    void draw_text(const TextField& t, const Matrix& m, double alpha);
    const Texture* graphic_texture(const GraphicAsset& asset, int width, int height);
    const Texture* text_texture(const TextField& t, int font_px, int wrap_px);
    _TTF_Font* font(int px, bool bold);
    void draw_quad(SDL_Texture* tex, const Matrix& m, double x0, double y0, double x1, double y1, double u0, double v0,
                   double u1, double v1, double alpha, std::uint8_t shade);
    std::uint8_t shade_of(const DisplayObject& obj) const;
    void evict_unused();
    double pixel_scale(double tree_scale) const;

    SDL_Renderer* renderer_;
    std::string font_path_;
    bool exact_sizes_;
    double output_scale_ = 1;  // screen pixels per stage pixel
    int max_texture_ = 4096;
    std::int64_t draw_count_ = 0;
    std::map<GraphicKey, Texture> graphics_;
    std::map<std::string, Texture> texts_;
    std::map<std::pair<int, bool>, _TTF_Font*> fonts_;
    bool font_failed_ = false;
    const DisplayObject* pressed_ = nullptr;  // drawn darker while a finger holds it
    std::uint8_t pressed_shade_ = 255;
};

}  // namespace hrx
