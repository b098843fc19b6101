#pragma once

#include <cstdint>
#include <random>

namespace hrx {

// Seeded uniform source in [0, 1), the same sequence on every platform.
class Random {
  public:
    explicit Random(std::uint64_t seed) : gen_(seed) {}
    double next() { return static_cast<double>(gen_() >> 11) * 0x1.0p-53; }
    void reseed(std::uint64_t seed) { gen_.seed(seed); }

  private:
    std::mt19937_64 gen_;
};

}  // namespace hrx
