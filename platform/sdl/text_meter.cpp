/*
 * Measures a text by rendering it with SDL_ttf and reading the size of the resulting surface,
 * which is then freed. Each measurement takes its font from a cache keyed by pixel size and
 * boldness, checks the glyphs, renders the wrapped text, then sizes the words one by one. The
 * cached fonts stay open until the meter is destroyed.
 */
#include "platform/sdl/text_meter.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>

namespace hrx {

namespace {

// The characters of a UTF-8 text; a malformed byte stands for itself.
std::vector<char32_t> characters_of(const std::string& text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        // Masks off the length bits of the lead byte: for E2 82 AC, extra is 2, the mask 0x0F
        // leaves 2, and the loop builds 0x20AC.
        char32_t cp = extra ? c & (0x3F >> extra) : c;
        std::size_t j = 1;
        for (; j <= static_cast<std::size_t>(extra) && i + j < text.size(); ++j)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + j]) & 0x3F);
        out.push_back(cp);
        i += j;
    }
    return out;
}

int wrapped_align(TextAlign a) {
    if (a == TextAlign::Center) return TTF_WRAPPED_ALIGN_CENTER;
    if (a == TextAlign::Right) return TTF_WRAPPED_ALIGN_RIGHT;
    return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

SdlTextMeter::SdlTextMeter(std::string font_path) : font_path_(std::move(font_path)), started_(TTF_Init() == 0) {}

SdlTextMeter::~SdlTextMeter() {
    // Fonts must close before TTF_Quit shuts down the library they belong to.
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
    if (started_) TTF_Quit();
}

_TTF_Font* SdlTextMeter::font(int px, bool bold) {
    auto key = std::make_pair(px, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = started_ ? TTF_OpenFont(font_path_.c_str(), px) : nullptr;
    // A failed open is not cached, so the next call tries again.
    if (!f) return nullptr;
    if (bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    return fonts_.emplace(key, f).first->second;
}

// Gives nullopt when the font cannot be opened or the rendering fails; an empty text still reports
// lines_held.
std::optional<TextExtent> SdlTextMeter::measure(const TextStyle& style, const std::string& text) {
    const int px = std::max(1, static_cast<int>(std::lround(style.size)));
    TTF_Font* f = font(px, style.bold);
    if (!f) return std::nullopt;
    TextExtent e;
    for (char32_t c : characters_of(text))
        if (c >= 0x20 && !TTF_GlyphIsProvided32(f, c)) e.missing.push_back(c);
    const int skip = std::max(1, TTF_FontLineSkip(f));
    e.lines_held = static_cast<int>(std::floor(style.height / skip));
    if (text.empty()) return e;
    TTF_SetFontWrappedAlign(f, wrapped_align(style.align));
    // At least 1, since SDL_ttf takes a wrap width of 0 as breaking at newlines only.
    const int wrap = std::max(1, static_cast<int>(std::floor(style.width)));
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{0, 0, 0, 255}, wrap);
    if (!s) return std::nullopt;
    e.height = s->h;
    e.lines = static_cast<int>(std::lround(static_cast<double>(s->h) / skip));
    SDL_FreeSurface(s);
    // A word longer than the field breaks nowhere: the widest line tells it.
    std::size_t start = 0;
    // With <=, a text ending in a space yields one last empty word, which is skipped.
    while (start <= text.size()) {
        std::size_t end = text.find_first_of(" \n", start);
        std::string word = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        int w = 0, h = 0;
        if (!word.empty() && TTF_SizeUTF8(f, word.c_str(), &w, &h) == 0)
            e.widest_word = std::max(e.widest_word, double(w));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return e;
}

}  // namespace hrx
