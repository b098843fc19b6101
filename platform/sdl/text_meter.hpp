#pragma once

// Texts measured as the stage renderer draws them: SDL_ttf's wrapped
// rendering in the shipped font at the field's size, at the stage's own
// scale.

#include <map>
#include <string>
#include <utility>

#include "engine/platform.hpp"

struct _TTF_Font;

namespace hrx {

class SdlTextMeter : public TextMeter {
  public:
    explicit SdlTextMeter(std::string font_path);
    ~SdlTextMeter() override;
    SdlTextMeter(const SdlTextMeter&) = delete;
    SdlTextMeter& operator=(const SdlTextMeter&) = delete;

    std::optional<TextExtent> measure(const TextStyle& style, const std::string& text) override;

  private:
    _TTF_Font* font(int px, bool bold);

    std::string font_path_;
    bool started_ = false;
    std::map<std::pair<int, bool>, _TTF_Font*> fonts_;
};

}  // namespace hrx
