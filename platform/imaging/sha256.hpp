#pragma once

// SHA-256, for naming cached pictures by the bytes of their files.

#include <array>
#include <cstdint>
#include <string_view>

namespace hrx {

using Sha256 = std::array<std::uint8_t, 32>;

Sha256 sha256(std::string_view bytes);

}  // namespace hrx
