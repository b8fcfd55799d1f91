#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/system.h"

namespace coachline {

/// Where analytics events end up: a JSON-lines file in the profile folder, and nowhere else.
class AnalyticsLog : public System {
 public:
  static constexpr char kFileName[] = "analytics.jsonl";
  /// A full file replaces the one older file that is kept.
  static constexpr uintmax_t kMaxBytes = 256 * 1024;

  /// Failing to write loses the event and nothing more.
  void Record(std::string_view event, std::string_view parameter, std::string_view value);

  bool collecting = true;
  std::string userId;
  std::map<std::string, std::string> userProperties;
  /// A gap this long between two events starts a new session.
  double sessionTimeoutSeconds = 30 * 60;

 private:
  int session = 0;
  double lastEventAt = 0;
};

}  // namespace coachline
