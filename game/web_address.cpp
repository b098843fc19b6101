/*
 * Decides whether a text is an acceptable https address by cutting it into host, port and tail and
 * testing each part against a list of allowed characters. Nothing is decoded or looked up.
 */
#include "game/web_address.hpp"

#include <algorithm>
#include <cctype>

namespace hrx {

namespace {

bool is_host(const std::string& host) {
    if (host.empty() || host.front() == '.' || host.front() == '-' || host.back() == '.') return false;
    return std::all_of(host.begin(), host.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; });
}

bool is_port(const std::string& port) {
    // The five-digit cap is tested before stoi, which would throw on a number too large for int.
    // Leading zeros pass: "00080" counts as 80.
    return !port.empty() && port.size() <= 5 &&
           std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); }) &&
           std::stoi(port) >= 1 && std::stoi(port) <= 65535;
}

// The characters of a path, query and fragment, quotes and spaces excluded.
bool is_url_rest(const std::string& rest) {
    static const std::string allowed = "-._~:/?#[]@!$&()*+,;=%";
    return std::all_of(rest.begin(), rest.end(), [](unsigned char c) {
        return std::isalnum(c) || allowed.find(static_cast<char>(c)) != std::string::npos;
    });
}

}  // namespace

bool is_https_address(const std::string& text) {
    static const std::string scheme = "https://";
    if (text.size() > kMaxAddressLength || text.compare(0, scheme.size(), scheme) != 0) return false;
    std::string rest = text.substr(scheme.size());
    // Without a path, query or fragment `end` is npos, and the whole rest becomes the authority.
    std::size_t end = rest.find_first_of("/?#");
    std::string authority = rest.substr(0, end);
    std::string tail = end == std::string::npos ? "" : rest.substr(end);
    // Splits at the first colon, so "host:80:90" leaves "80:90" as the port, which fails on its
    // colon.
    if (std::size_t colon = authority.find(':'); colon != std::string::npos) {
        if (!is_port(authority.substr(colon + 1))) return false;
        authority.resize(colon);
    }
    return is_host(authority) && is_url_rest(tail);
}

}  // namespace hrx
