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

}  // namespace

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
