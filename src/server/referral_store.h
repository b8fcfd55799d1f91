#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/database.h"

namespace coachline {

/// The installations that the server knows, who has invited whom, and the short links that stand
/// for inviters. Any thread may use it.
class ReferralStore {
 public:
  static constexpr size_t kMostFriends = 100;

  struct Installation {
    std::string identifier, secret;
  };
  enum class Outcome { Recorded, AlreadyRecorded, InvitedElsewhere, InviterFull, NotTheLink };

  explicit ReferralStore(const std::string& path);

  /// Gives `wanted` to a new installation if no one has it yet, else an identifier of the
  /// server's making, with a new secret. Only the secret's digest is kept.
  Installation Register(const std::string& wanted);
  /// Whether `secret` is the one that the installation was given.
  bool IsAuthentic(const std::string& identifier, const std::string& secret);

  /// In the order they joined.
  std::vector<std::string> FriendsOf(const std::string& inviter);
  /// Records `joiner`, who came through the link `code`, under `inviter`: only if the link is the
  /// inviter's, and only once for each joiner, whoever invited it.
  Outcome AddFriend(const std::string& inviter, const std::string& code, const std::string& joiner);

  /// An inviter always gets the same code.
  std::string LinkCodeFor(const std::string& inviter);
  std::optional<std::string> InviterOf(const std::string& code);

 private:
  std::optional<std::string> InviterOfLocked(const std::string& code);

  std::mutex mutex;
  Database database;
};

}  // namespace coachline
