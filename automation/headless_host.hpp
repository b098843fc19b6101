#pragma once

// The driver host without a window: the virtual clock jumps to the time
// asked for, and screenshots are drawn by a renderer the build may supply.

#include <functional>

#include "automation/driver_host.hpp"
#include "platform/headless/headless_platform.hpp"

namespace hrx {

// Draws the stage into a PNG file; false with `error` set on failure.
using ScreenshotFn = std::function<bool(Runtime&, const std::string& path, std::string& error)>;

class HeadlessHost : public DriverHost {
  public:
    explicit HeadlessHost(const HeadlessPlatform& platform, ScreenshotFn screenshot = {})
        : platform_(platform), screenshot_(std::move(screenshot)) {}

    bool advance_to(Runtime& rt, Nanos t) override;
    bool screenshot(Runtime& rt, const std::string& path, std::string& error) override;
    std::vector<std::string> opened_urls() const override { return platform_.urls; }

  private:
    const HeadlessPlatform& platform_;
    ScreenshotFn screenshot_;
};

}  // namespace hrx
