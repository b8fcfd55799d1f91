#pragma once

#include <sys/resource.h>

namespace coachline {

/// Raises this process's limit of open files as far as the system lets it, for benchmarks that
/// hold many sockets, and gives the limit now in force.
inline rlim_t RaiseOpenFileLimit() {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
  return files.rlim_cur;
}

}  // namespace coachline
