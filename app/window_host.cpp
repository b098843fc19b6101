/*
 * Lets a script drive a game shown in an SDL window, by running the window's own loop up to the
 * time asked for.
 */
#include "app/window_host.hpp"

namespace hrx {

SdlWindowHost::SdlWindowHost(SdlWindow& window, const SdlPlatform& platform) : window_(window), platform_(platform) {
    window_.set_player_input(false);
}

bool SdlWindowHost::advance_to(Runtime&, Nanos t) { return window_.run_until(t); }

bool SdlWindowHost::screenshot(Runtime& rt, const std::string& path, std::string& error) {
    return render_screenshot(rt, path, error);
}

}  // namespace hrx
