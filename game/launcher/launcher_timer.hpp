#pragma once

// A repeating timer of the launcher: created with its delay, bound to its
// handler once, then started and stopped. Starting a running timer changes
// nothing, so an activation while the rotation runs does not double it.

#include <functional>

#include "engine/runtime.hpp"

namespace hrx {

class LauncherTimer {
  public:
    explicit LauncherTimer(double delay_ms) : delay_ms_(delay_ms) {}
    LauncherTimer(const LauncherTimer&) = delete;
    LauncherTimer& operator=(const LauncherTimer&) = delete;

    void bind(Runtime& rt, std::function<void()> on_tick) {
        rt_ = &rt;
        on_tick_ = std::move(on_tick);
    }
    void start() {
        if (!rt_ || running()) return;
        id_ = rt_->start_timer(delay_ms_, [this](TimerId) { on_tick_(); });
    }
    void stop() {
        if (rt_ && id_) rt_->stop_timer(id_);
        id_ = 0;
    }
    bool running() const { return rt_ && id_ && rt_->timer_running(id_); }
    double delay_ms() const { return delay_ms_; }

  private:
    double delay_ms_;
    Runtime* rt_ = nullptr;
    std::function<void()> on_tick_;
    TimerId id_ = 0;
};

}  // namespace hrx
