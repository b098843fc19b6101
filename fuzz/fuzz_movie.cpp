// The movie loader with its pictures: the input is a library.json, then a
// NUL byte, then the bytes of a picture that the library may name as
// "pic.svg" or "pic.png". What loads has every picture decoded once, as the
// art check does.

#include <cstdint>
#include <cstring>

#include "engine/movie_loader.hpp"
#include "fuzz/fuzz_file.hpp"
#include "platform/imaging/image_decoder.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto dir = hrx::fuzz::work_dir("movie") / "m";
    std::filesystem::create_directories(dir);
    const auto* nul = static_cast<const std::uint8_t*>(std::memchr(data, 0, size));
    std::size_t library = nul ? static_cast<std::size_t>(nul - data) : size;
    hrx::fuzz::write_bytes(dir / "library.json", data, library);
    const std::uint8_t* picture = nul ? nul + 1 : data + size;
    std::size_t picture_size = static_cast<std::size_t>(data + size - picture);
    hrx::fuzz::write_bytes(dir / "pic.svg", picture, picture_size);
    hrx::fuzz::write_bytes(dir / "pic.png", picture, picture_size);
    try {
        hrx::Movie m = hrx::load_movie(dir, nullptr);
        for (auto& [id, g] : m.graphics) {
            std::string error;
            hrx::can_decode(g, error);
        }
    } catch (const hrx::MovieError&) {}
    return 0;
}
