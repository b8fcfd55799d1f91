/*
 * Guards stored files by means of renames: a damaged one is moved aside under an unused name, and
 * new content is written beside the old before taking its place. Both functions report a failed
 * move or write through their result.
 */
#include "engine/storage/damaged_files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>

namespace coachline {

namespace fs = std::filesystem;

std::string SetAside(const std::string& path, std::initializer_list<const char*> companions) {
  std::string kept;
  std::error_code error;
  for (int number = 1; kept.empty() || fs::exists(kept, error); ++number) {
    kept = fmt::format("{}.damaged-{}", path, number);
  }
  // The companions go first, so that nothing is ever found beside the wrong main file.
  for (const char* suffix : companions) {
    if (fs::exists(path + suffix, error)) fs::rename(path + suffix, kept + suffix, error);
  }
  fs::rename(path, kept, error);
  return error ? "" : kept;
}

bool ReplaceFile(const std::string& path, std::string_view content) {
  const std::string fresh = path + ".new";
  const int file = open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file < 0) return false;
  bool written = true;
  // One call may take only part: if 4 of 10 bytes are written, the loop goes on with the other 6.
  for (std::string_view rest = content; written && !rest.empty();) {
    const ssize_t count = write(file, rest.data(), rest.size());
    written = count > 0;
    if (written) rest.remove_prefix(count);
  }
  // Synced before the rename, so that the name doesn't come to stand for content not yet on disk.
  written = fsync(file) == 0 && written;
  written = close(file) == 0 && written;
  std::error_code error;
  if (written) fs::rename(fresh, path, error);
  written = written && !error;
  if (!written) fs::remove(fresh, error);
  return written;
}

}  // namespace coachline
