#pragma once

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

}  // namespace hrx
