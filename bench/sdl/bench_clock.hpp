#pragma once

// What the SDL benchmark programs report, the same way: wall time from the
// process's start to the first presented frame, then CPU time (user +
// system) over the run.

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace hrx::bench {

inline double cpu_ms() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(u.ru_utime) + ms(u.ru_stime);
}

inline double clock_ms(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Milliseconds since the process started, loading its libraries included:
// from the launcher's CLOCK_MONOTONIC reading just before it started the
// process, when it passes one in HRX_BENCH_LAUNCHED_NS (side_by_side.py
// does), else from the kernel's start time of the process (field 22 of
// /proc/self/stat, since boot, in steps of a clock tick: 10 ms).
inline double ms_since_process_start() {
    if (const char* launched = std::getenv("HRX_BENCH_LAUNCHED_NS"))
        return clock_ms(CLOCK_MONOTONIC) - std::strtod(launched, nullptr) / 1e6;
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    // The command's name, in parentheses, may hold spaces: field 3 is after it.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22; ++i) fields >> field;
    double ticks = std::strtod(field.c_str(), nullptr);
    return clock_ms(CLOCK_BOOTTIME) - ticks * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Report {
    double startup_ms = 0;
    double cpu_at_first_frame = 0;

    void first_frame() {
        startup_ms = ms_since_process_start();
        cpu_at_first_frame = cpu_ms();
    }
    void print(const char* what, long long frames, double seconds) const {
        double cpu = cpu_ms() - cpu_at_first_frame;
        std::printf(
            "%s: startup %.1f ms from the process's start to the first frame; %lld frames in %.1f s; CPU %.1f ms "
            "(%.3f ms a frame)\n",
            what, startup_ms, frames, seconds, cpu, frames ? cpu / frames : 0.0);
    }
};

}  // namespace hrx::bench
