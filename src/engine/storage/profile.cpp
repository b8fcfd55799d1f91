#include "engine/storage/profile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/base/log.h"

namespace coachline {
namespace {

namespace fs = std::filesystem;

const Profile* openProfile = nullptr;

}  // namespace

std::string Profile::DefaultFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data) return fs::path(data) / "coachline";
  const char* home = std::getenv("HOME");
  if (!home) throw std::runtime_error("there is no home folder for the save; use --profile DIR");
  return fs::path(home) / ".local/share/coachline";
}

const Profile& Profile::Current() {
  if (!openProfile) throw std::logic_error("no profile is open");
  return *openProfile;
}

Profile::Profile(std::string path) : folder(std::move(path)) {
  const auto unusable = [this](const std::string& reason) {
    return std::runtime_error(fmt::format("can't use the profile folder {}: {}", folder, reason));
  };
  // The first failure is the one that explains the others. A disk that is full or read-only may
  // take writes again later, so the game plays from memory meanwhile; any other refusal is final.
  if (std::error_code error; !fs::create_directories(folder, error) && error) {
    const int why = error.value();
    if (why != EROFS && why != ENOSPC && why != EDQUOT) throw unusable(error.message());
    LogWarning("the profile folder {} can't be made yet: {}", folder, error.message());
    openProfile = this;
    return;
  }
  lockFile = open(File("lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
  // A disk that takes no writes still lets the game play from memory, and can hold the lock.
  if (lockFile < 0) lockFile = open(File("lock").c_str(), O_RDONLY | O_CLOEXEC);
  if (lockFile < 0) {
    LogWarning("the profile folder {} can't be locked: {}", folder, std::strerror(errno));
    openProfile = this;
    return;
  }
  // The system lets go of the lock however the process ends, so it is never stale.
  if (flock(lockFile, LOCK_EX | LOCK_NB) != 0) {
    close(lockFile);
    throw ProfileInUse(fmt::format("another game is already using the profile {}", folder));
  }
  openProfile = this;
}

Profile::~Profile() {
  if (lockFile >= 0) close(lockFile);
  if (openProfile == this) openProfile = nullptr;
}

std::string Profile::File(std::string_view name) const { return fs::path(folder) / name; }

TemporaryFolder::TemporaryFolder() : path(fs::temp_directory_path() / "coachline-XXXXXX") {
  if (!mkdtemp(path.data())) {
    throw std::runtime_error(fmt::format("can't create {}: {}", path, std::strerror(errno)));
  }
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

}  // namespace coachline
