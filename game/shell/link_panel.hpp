#pragma once

// The links of the main menu open a page in a web browser. Where none can be
// opened (a desktop without one), a small panel says so and shows the
// address, until its close button or Back takes it away.

#include <string>

namespace hrx {
class MovieCode;
}

namespace hrx::game {

class Game;

void declare_link_panel(MovieCode& code);
// Frame 1: makes the panel.
void create_link_panel(Game& g);
// Opens `url` in a browser, or shows it on the panel when none takes it.
void open_link(Game& g, const std::string& url);
void close_link_panel(Game& g);

}  // namespace hrx::game
