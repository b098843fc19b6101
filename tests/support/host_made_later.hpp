#pragma once
// The driver needs its host before the game it drives exists; these tests
// make the host with the game, so the driver is given one that forwards.
#include <memory>
#include <string>
#include <vector>

#include "automation/driver_host.hpp"

namespace hrx::test {

template <class Host>
struct HostMadeLater : DriverHost {
    explicit HostMadeLater(std::unique_ptr<Host>& made) : inner(made) {}
    bool advance_to(Runtime& r, Nanos t) override { return inner->advance_to(r, t); }
    bool screenshot(Runtime& r, const std::string& path, std::string& error) override {
        return inner->screenshot(r, path, error);
    }
    std::vector<std::string> opened_urls() const override { return {}; }
    std::unique_ptr<Host>& inner;
};

}  // namespace hrx::test
