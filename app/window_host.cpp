/*
 * Lets a driver script play in an SDL window, with the player's own input off, and reads a movie's
 * files on a second thread that the first matching runtime takes over.
 */
#include "app/window_host.hpp"

#include <memory>

#include "engine/movie_loader.hpp"
#include "platform/sdl/sdl_asset_files.hpp"

namespace hrx {

SdlWindowHost::SdlWindowHost(SdlWindow& window, const SdlPlatform& platform) : window_(window), platform_(platform) {
    window_.set_player_input(false);
}

bool SdlWindowHost::advance_to(Runtime&, Nanos t) { return window_.run_until(t); }

bool SdlWindowHost::screenshot(Runtime& rt, const std::string& path, std::string& error) {
    return render_screenshot(rt, path, error);
}

MovieReadAhead::MovieReadAhead(std::string assets_dir, std::string movie)
    : assets_dir_(std::move(assets_dir)), movie_(std::move(movie)) {
    // Through SDL, as the window's platform reads the game's files.
    reading_ = std::async(std::launch::async, [dir = movie_folder(assets_dir_, movie_)] {
        const SdlAssetFiles files;
        return read_movie(dir, files);
    });
}

void MovieReadAhead::give_to(Runtime& rt) {
    // After the move below the future is no longer valid, so a second call does nothing and a
    // later runtime gets no movie from here.
    if (!reading_.valid() || rt.assets_dir() != assets_dir_) return;
    // A future cannot be copied; behind a shared_ptr the lambda holding it can.
    auto reading = std::make_shared<std::future<Movie>>(std::move(reading_));
    rt.take_movie_read(movie_, [reading] { return reading->get(); });
}

}  // namespace hrx
