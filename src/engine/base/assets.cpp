/*
 * Finds assets from the location of the running program and reads whole files as bytes, with
 * ReadAsset going through ReadFile so that both throw on failure.
 */
#include "engine/base/assets.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace coachline {
namespace {

namespace fs = std::filesystem;

// The build tree links share/coachline/assets to the sources, so it looks like an installation.
const fs::path& AssetRoot() {
  // A program at /usr/bin/game gives /usr/share/coachline/assets. It is worked out once, on the
  // first call.
  static const fs::path root =
      fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/coachline/assets";
  return root;
}

}  // namespace

std::string AssetPath(std::string_view name) { return AssetRoot() / name; }

std::string ReadAsset(std::string_view name) { return ReadFile(AssetPath(name)); }

std::vector<std::string> ListAssets(std::string_view folder) {
  std::vector<std::string> names;
  std::error_code missing;
  // With the error code, a folder that can't be opened gives an empty list instead of an
  // exception.
  for (const auto& entry : fs::directory_iterator(AssetRoot() / folder, missing)) {
    names.push_back(entry.path().filename());
  }
  std::ranges::sort(names);
  return names;
}

std::string ReadFile(const std::string& path) {
  const std::ifstream file(path, std::ios::binary);
  // On Linux a directory can be opened like a file, so it is ruled out separately.
  if (!file || fs::is_directory(path)) throw std::runtime_error(fmt::format("can't read {}", path));
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

}  // namespace coachline
