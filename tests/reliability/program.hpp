#pragma once

// The game program run on a copy of the shipped assets, for tests that
// damage files the way a phone or a hand edit would.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace hrx::test {

namespace fs = std::filesystem;

inline std::string text_of(const fs::path& p) {
    std::ostringstream s;
    s << std::ifstream(p, std::ios::binary).rdbuf();
    return s.str();
}

class AssetsCopy {
  public:
    explicit AssetsCopy(const std::string& name)
        : dir_(fs::temp_directory_path() / ("hrx_rely_" + name + "_" + std::to_string(::getpid()))) {
        fs::remove_all(dir_);
        fs::create_directories(assets());
        fs::copy(HRX_ASSETS, assets(), fs::copy_options::recursive);
    }
    ~AssetsCopy() { fs::remove_all(dir_); }
    fs::path assets() const { return dir_ / "assets"; }
    fs::path dir() const { return dir_; }

    // Runs the program with these options, under these environment
    // variables ("LANG=fr_FR.UTF-8"); the exit code, with its standard output
    // and error in `out` and `err`.
    int run(const std::string& options, const std::string& environment = "") {
        std::string cmd = "env " + environment + " " + std::string(HRX_EXE) + " --assets '" + assets().string() + "' " +
                          options + " > '" + (dir_ / "out.txt").string() + "' 2> '" + (dir_ / "err.txt").string() +
                          "' < /dev/null";
        int status = std::system(cmd.c_str());
        out = text_of(dir_ / "out.txt");
        err = text_of(dir_ / "err.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string out, err;

  private:
    fs::path dir_;
};

}  // namespace hrx::test
