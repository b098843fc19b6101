#pragma once

// Files the player names for the game to write (a screenshot, a recording):
// only a regular file, new or old, so that a named pipe cannot stall the game
// and a device such as /dev/full cannot swallow what is written.

#include <cstdio>
#include <string>

namespace hrx {

// The file opened for writing from its start, or nullptr with `error` set.
std::FILE* open_output_file(const std::string& path, std::string& error);

// Flushes and closes it; false with `error` set when any write failed.
bool close_output_file(std::FILE* file, const std::string& path, std::string& error);

}  // namespace hrx
