// The one check of the web addresses the settings give: whatever the bytes,
// an address it takes is an https address a browser takes, and it never
// crashes.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/web_address.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!hrx::is_https_address(text)) return 0;
    if (text.size() > hrx::kMaxAddressLength || text.rfind("https://", 0) != 0) std::abort();
    if (text.find_first_of(" \"'<>\\\n\r\t", 0) != std::string::npos) std::abort();
    const std::size_t host_end = text.find_first_of("/?#", 8);
    const std::string authority = text.substr(8, host_end == std::string::npos ? std::string::npos : host_end - 8);
    const std::size_t colon = authority.find(':');
    if (colon != std::string::npos && std::atoi(authority.c_str() + colon + 1) == 0) std::abort();
    return 0;
}
