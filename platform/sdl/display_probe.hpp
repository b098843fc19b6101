#pragma once

// Whether the game can show a window here, asked before anything else of SDL
// starts, so that a player without a display reads one line of advice and
// not the chatter of the libraries SDL tried on the way.

#include <string>

namespace hrx {

// Starts SDL's video subsystem (kept started on success); on failure `error`
// is the advice, naming `program` and its headless way.
bool start_video(const std::string& program, std::string& error);

}  // namespace hrx
