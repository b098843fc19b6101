#include "automation/script_words.hpp"

namespace hrx {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Reads a quoted word starting after its opening quote; returns the index
// after the closing quote.
std::size_t read_quoted(const std::string& line, std::size_t i, std::string& word) {
    while (i < line.size()) {
        char c = line[i++];
        if (c == '"') return i;
        if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) c = line[i++];
        word += c;
    }
    throw ScriptError("unterminated quote");
}

// The length of the valid UTF-8 sequence that starts at text[i], or 0 when
// none does (a stray byte, an overlong form, a surrogate, past U+10FFFF).
std::size_t utf8_sequence_at(const std::string& text, std::size_t i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead == 0xE0) length = 3, low = 0xA0;
    else if (lead == 0xED) length = 3, high = 0x9F;
    else if (lead >= 0xE1 && lead <= 0xEF) length = 3;
    else if (lead == 0xF0) length = 4, low = 0x90;
    else if (lead == 0xF4) length = 4, high = 0x8F;
    else if (lead >= 0xF1 && lead <= 0xF3) length = 4;
    else return 0;
    if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return length;
}

}  // namespace

std::string escape_invalid_utf8(const std::string& text) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (std::size_t n = utf8_sequence_at(text, i)) {
            out.append(text, i, n);
            i += n;
        } else {
            auto b = static_cast<unsigned char>(text[i++]);
            out += {'\\', 'x', digits[b >> 4], digits[b & 0xF]};
        }
    }
    return out;
}

std::vector<std::string> split_script_line(const std::string& line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (is_blank(line[i])) {
            ++i;
            continue;
        }
        if (line[i] == '#') break;
        std::string word;
        if (line[i] == '"') {
            i = read_quoted(line, i + 1, word);
            if (i < line.size() && !is_blank(line[i])) throw ScriptError("a quoted word must be followed by a blank");
        } else {
            while (i < line.size() && !is_blank(line[i])) word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return words;
}

}  // namespace hrx
