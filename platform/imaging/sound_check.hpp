#pragma once

// Whether a sound file of the art can be played: the loader sees only that
// the file is there, and a damaged one would play as silence.

#include <string>

namespace hrx {

// Decodes the WAV file whole; false with `error` set when it cannot be
// played or holds no samples.
bool can_decode_sound(const std::string& path, std::string& error);

}  // namespace hrx
