// The store file: whatever its bytes, reading gives texts; what was read is
// written again and read back the same.

#include <cstdint>
#include <cstdlib>

#include "engine/store.hpp"
#include "fuzz/fuzz_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto dir = hrx::fuzz::work_dir("store");
    std::filesystem::remove_all(dir);
    hrx::FileStoreBackend backend(dir);
    std::filesystem::create_directories(dir);
    hrx::fuzz::write_bytes(backend.file_of("HRX"), data, size);
    hrx::StoreContents read = backend.read("HRX");
    if (read.values != hrx::read_store_text(std::string(reinterpret_cast<const char*>(data), size)).values)
        std::abort();
    if (!backend.write("HRX", read.values)) std::abort();
    hrx::StoreContents again = backend.read("HRX");
    if (!again.fault.empty() || again.values != read.values) std::abort();
    return 0;
}
