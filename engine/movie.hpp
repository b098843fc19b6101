#pragma once

// The art of a movie as data: clip classes with their timelines, graphics,
// sounds. Built by the loader from a movie folder; read-only afterwards.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hrx {

// Where a graphic takes taps: its pixels of alpha 32 or more, a bit each.
class AlphaMask {
  public:
    static constexpr std::uint8_t kCoveringAlpha = 32;

    AlphaMask() = default;
    // From the alpha of each pixel, row-major: pixel (x, y) at
    // alpha[y * row_bytes + x * pixel_bytes].
    AlphaMask(int width, int height, const std::uint8_t* alpha, std::size_t pixel_bytes, std::size_t row_bytes);

    int width() const { return width_; }
    int height() const { return height_; }
    bool covers(double x, double y) const {
        // Written so that NaN, from a transform code has broken, covers nothing.
        if (!(x >= 0 && y >= 0 && x < width_ && y < height_)) return false;
        return covered_[static_cast<std::size_t>(y) * width_ + static_cast<std::size_t>(x)];
    }

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<bool> covered_;  // row-major, width * height
};

struct GraphicAsset {
    std::string id;
    std::string path;  // absolute file path, SVG or PNG
    double width = 0;  // stage pixels at scale 1
    double height = 0;
    double origin_x = 0;  // registration point inside the picture
    double origin_y = 0;
};

struct Transform {
    double x = 0, y = 0;
    double scale_x = 1, scale_y = 1;
    double rotation = 0;  // degrees
    double alpha = 1;
};

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    double width = 200;
    double height = 40;
    double size = 22;
    std::uint32_t color = 0x222222ff;  // RGBA
    TextAlign align = TextAlign::Left;
    bool bold = false;
};

struct Placement {
    enum class Kind { Empty, Graphic, Instance, Text };
    Kind kind = Kind::Empty;
    std::string ref;   // graphic id or clip class
    std::string name;  // instance or text field name
    std::string text;  // initial text of a text field
    TextStyle style;
    Transform transform;
    bool tween = false;
};

struct Keyframe {
    int frame = 1;  // first frame
    int last = 1;   // last frame, inclusive
    Placement placement;
    int span = -1;  // keyframes sharing one persisting object share a span id
};

struct Layer {
    std::string name;
    std::vector<Keyframe> keys;  // sorted by frame, non-overlapping

    const Keyframe* key_at(int frame) const;
};

struct FrameAction {
    enum class Kind { Stop, Play, GotoAndStop, GotoAndPlay };
    Kind kind = Kind::Stop;
    std::string label;  // target label, or empty with frame set
    int frame = 0;
};

struct ClipClass {
    std::string name;
    int frames = 1;
    std::map<std::string, int> labels;
    std::vector<Layer> layers;  // bottom to top
    std::map<int, std::vector<FrameAction>> actions;
    std::string file;  // the library file that defines it, for messages

    std::optional<int> frame_of(const std::string& label) const;
    // Label of the frame or of the nearest labelled frame before it; "" if none.
    std::string label_at(int frame) const;
};

struct Movie {
    std::string name;
    std::string dir;
    double stage_width = 960;
    double stage_height = 640;
    double frame_rate = 12;
    std::string root_class;
    std::map<std::string, ClipClass> classes;
    std::map<std::string, GraphicAsset> graphics;
    std::map<std::string, std::string> sounds;  // sound id -> absolute path
    double picture_pixels = 0;                  // what the graphics take decoded, PNGs at their own size

    const ClipClass* find_class(const std::string& name) const;
};

}  // namespace hrx
