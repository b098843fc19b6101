#pragma once

// Splitting one script line into words: blanks separate words, a word with
// blanks is written in double quotes (\" and \\ inside them), and a word
// starting with # begins a comment that runs to the end of the line. Script
// text is bytes: what of it is not UTF-8 is shown escaped.

#include <stdexcept>
#include <string>
#include <vector>

namespace hrx {

class ScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The words of `line`; empty for a blank or comment line. Throws ScriptError
// on an unterminated quote.
std::vector<std::string> split_script_line(const std::string& line);

// `text` with every byte that is not part of a valid UTF-8 sequence written
// as \xHH, so that it can go into JSON and onto a terminal.
std::string escape_invalid_utf8(const std::string& text);

}  // namespace hrx
