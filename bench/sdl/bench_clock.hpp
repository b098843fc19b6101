#pragma once

// What both SDL benchmark programs report, the same way: wall time to the
// first presented frame, then CPU time (user + system) over the run.

#include <sys/resource.h>

#include <chrono>
#include <cstdio>

namespace hrx::bench {

inline double cpu_ms() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(u.ru_utime) + ms(u.ru_stime);
}

struct Report {
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    double startup_ms = 0;
    double cpu_at_first_frame = 0;

    void first_frame() {
        startup_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        cpu_at_first_frame = cpu_ms();
    }
    void print(const char* what, long long frames, double seconds) const {
        double cpu = cpu_ms() - cpu_at_first_frame;
        std::printf("%s: startup %.1f ms to the first frame; %lld frames in %.1f s; CPU %.1f ms (%.3f ms a frame)\n",
                    what, startup_ms, frames, seconds, cpu, frames ? cpu / frames : 0.0);
    }
};

}  // namespace hrx::bench
