/*
 * Runs a game with no window: a step goes straight to the runtime and always reports success.
 */
#include "automation/headless_host.hpp"

namespace hrx {

bool HeadlessHost::advance_to(Runtime& rt, Nanos t) {
    rt.advance_to(t);
    return true;
}

bool HeadlessHost::screenshot(Runtime& rt, const std::string& path, std::string& error) {
    // Calling an empty std::function would throw std::bad_function_call.
    if (!screenshot_) {
        error = "screenshots need the SDL build";
        return false;
    }
    return screenshot_(rt, path, error);
}

}  // namespace hrx
