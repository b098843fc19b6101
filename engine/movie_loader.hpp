#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/asset_files.hpp"
#include "engine/movie.hpp"
#include "engine/movie_code.hpp"

namespace hrx {

// Every fault found in a movie, one line each: file, class and what is wrong.
class MovieError : public std::runtime_error {
  public:
    explicit MovieError(std::vector<std::string> faults);
    const std::vector<std::string>& faults() const { return faults_; }

  private:
    std::vector<std::string> faults_;
};

// Reads `dir/library.json` and checks that every file it names is there.
// With `code`, also checks the art against what the code declares. Throws
// MovieError listing every fault at once.
Movie load_movie(const std::filesystem::path& dir, const MovieCode* code, const AssetFiles& files = local_files());
// The two steps of load_movie: the files read and checked against each
// other, then the art against the code. Each throws MovieError.
Movie read_movie(const std::filesystem::path& dir, const AssetFiles& files = local_files());
void check_code(const Movie& movie, const MovieCode& code);

// The folder of movie `name` under an assets folder, in normal form: an app
// package knows "HRX_Android/library.json", not "./HRX_Android/library.json".
std::filesystem::path movie_folder(const std::string& assets_dir, const std::string& name);

// A movie name as used for relative loading: a plain folder name.
bool is_plain_movie_name(const std::string& name);

}  // namespace hrx
