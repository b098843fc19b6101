#pragma once
// A text's lines as the game splits them: on each '\n', the last line kept
// even when empty.
#include <string>
#include <vector>

namespace hrx::texts_test {

inline std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

}  // namespace hrx::texts_test
