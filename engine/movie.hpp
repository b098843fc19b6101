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

struct AlphaMask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;  // row-major, width * height

    bool covers(double x, double y) const {
        // Written so that NaN, from a transform code has broken, covers nothing.
        if (!(x >= 0 && y >= 0 && x < width && y < height)) return false;
        return alpha[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)] >= 32;
    }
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

    const ClipClass* find_class(const std::string& name) const;
};

}  // namespace hrx
