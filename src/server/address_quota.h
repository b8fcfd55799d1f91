#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>

namespace coachline {

/// How many times each client address may do something in a window of time. Any thread may use it.
class AddressQuota {
 public:
  using Clock = std::chrono::steady_clock;

  AddressQuota(int perWindow, Clock::duration window) : perWindow(perWindow), window(window) {}

  /// Counts one more for `address`; false, counting nothing, if it has had its share.
  bool Take(const std::string& address) {
    const std::lock_guard lock(mutex);
    const Clock::time_point now = Clock::now();
    // Forgetting the addresses whose windows are over keeps a crowd of them from piling up.
    if (counts.size() > kForgetAbove) {
      std::erase_if(counts, [&](const auto& entry) { return now - entry.second.since >= window; });
    }
    Count& count = counts[address];
    if (now - count.since >= window) count = {now, 0};
    if (count.taken >= perWindow) return false;
    ++count.taken;
    return true;
  }

 private:
  static constexpr size_t kForgetAbove = 10'000;

  struct Count {
    Clock::time_point since;
    int taken = 0;
  };

  const int perWindow;
  const Clock::duration window;
  std::mutex mutex;
  std::map<std::string, Count> counts;
};

}  // namespace coachline
