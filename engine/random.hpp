#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

namespace hrx {

// Seeded uniform source in [0, 1), the same sequence on every platform.
// Tests may script the next draws (a start equal to a puzzle's solution):
// they come first, then the seeded sequence goes on where it stood.
class Random {
  public:
    explicit Random(std::uint64_t seed) : gen_(seed) {}
    double next() {
        if (scripted_.empty()) return static_cast<double>(gen_() >> 11) * 0x1.0p-53;
        double r = scripted_.front();
        scripted_.pop_front();
        return r;
    }
    void reseed(std::uint64_t seed) { gen_.seed(seed); }
    // Draws outside [0, 1) are brought inside it, so no draw can pick past the end of a list.
    void script(const std::vector<double>& draws) {
        for (double r : draws) scripted_.push_back(r >= 0 && r < 1 ? r : 0);
    }

  private:
    std::mt19937_64 gen_;
    std::deque<double> scripted_;
};

}  // namespace hrx
