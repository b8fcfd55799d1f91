#include "server/referral_store.h"

#include <random>

namespace coachline {
namespace {

constexpr std::string_view kCodeLetters = "abcdefghjkmnpqrstuvwxyz23456789";
constexpr size_t kCodeLength = 9;

std::string RandomCode() {
  std::random_device source;
  std::string code(kCodeLength, ' ');
  for (char& letter : code) letter = kCodeLetters[source() % kCodeLetters.size()];
  return code;
}

}  // namespace

ReferralStore::ReferralStore(const std::string& path) : database(path) {
  database.Run(
      "CREATE TABLE IF NOT EXISTS referrals (inviter TEXT NOT NULL, friend TEXT NOT NULL, UNIQUE "
      "(inviter, friend))");
  database.Run(
      "CREATE TABLE IF NOT EXISTS links (code TEXT PRIMARY KEY, inviter TEXT NOT NULL UNIQUE)");
}

std::vector<std::string> ReferralStore::FriendsOf(const std::string& inviter) {
  const std::lock_guard lock(mutex);
  std::vector<std::string> friends;
  database.Run("SELECT friend FROM referrals WHERE inviter = ? ORDER BY rowid", {inviter},
               [&](const Database::Row& row) { friends.push_back(row.Text(0)); });
  return friends;
}

void ReferralStore::AddFriends(const std::string& inviter,
                               const std::vector<std::string>& friends) {
  const std::lock_guard lock(mutex);
  database.Transaction([&] {
    for (const std::string& joiner : friends) {
      database.Run(
          "INSERT OR IGNORE INTO referrals SELECT ?1, ?2 WHERE (SELECT count(*) FROM referrals "
          "WHERE inviter = ?1) < ?3",
          {inviter, joiner, static_cast<int64_t>(kMostFriends)});
    }
  });
}

std::string ReferralStore::LinkCodeFor(const std::string& inviter) {
  const std::lock_guard lock(mutex);
  std::string code;
  while (code.empty()) {
    database.Run("INSERT OR IGNORE INTO links VALUES (?, ?)", {RandomCode(), inviter});
    database.Run("SELECT code FROM links WHERE inviter = ?", {inviter},
                 [&](const Database::Row& row) { code = row.Text(0); });
  }
  return code;
}

std::optional<std::string> ReferralStore::InviterOf(const std::string& code) {
  const std::lock_guard lock(mutex);
  std::optional<std::string> inviter;
  database.Run("SELECT inviter FROM links WHERE code = ?", {code},
               [&](const Database::Row& row) { inviter = row.Text(0); });
  return inviter;
}

}  // namespace coachline
