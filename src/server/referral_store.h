#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/database.h"

namespace coachline {

/// Who has invited whom, and the short links that stand for inviters. Any thread may use it.
class ReferralStore {
 public:
  static constexpr size_t kMostFriends = 100;

  explicit ReferralStore(const std::string& path);

  /// In the order they joined.
  std::vector<std::string> FriendsOf(const std::string& inviter);
  /// Adds those who are not recorded yet. It never takes anyone away, so friends who join at the
  /// same moment can't overwrite each other.
  void AddFriends(const std::string& inviter, const std::vector<std::string>& friends);

  /// An inviter always gets the same code.
  std::string LinkCodeFor(const std::string& inviter);
  std::optional<std::string> InviterOf(const std::string& code);

 private:
  std::mutex mutex;
  Database database;
};

}  // namespace coachline
