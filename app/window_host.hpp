#pragma once

#include <future>
#include <string>
#include <vector>

#include "automation/driver_host.hpp"
#include "platform/sdl/sdl_app.hpp"

namespace hrx {

// The driver's host when a script plays in a window: player input is off so
// the replay stays exact; screenshots come from render_screenshot.
class SdlWindowHost : public DriverHost {
  public:
    SdlWindowHost(SdlWindow& window, const SdlPlatform& platform);
    bool advance_to(Runtime& rt, Nanos t) override;
    bool screenshot(Runtime& rt, const std::string& path, std::string& error) override;
    std::vector<std::string> opened_urls() const override { return platform_.opened_urls(); }

  private:
    SdlWindow& window_;
    const SdlPlatform& platform_;
};

// A movie's files read on a thread of their own from now on, while the
// window's start waits on the display system: the first runtime of the same
// assets folder given it takes the movie read.
class MovieReadAhead {
  public:
    MovieReadAhead(std::string assets_dir, std::string movie);
    void give_to(Runtime& rt);

  private:
    std::string assets_dir_, movie_;
    std::future<Movie> reading_;
};

}  // namespace hrx
