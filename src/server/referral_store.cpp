/*
 * Keeps installations, links and referrals in three database tables and lets their constraints
 * settle who owns an identifier or a code. Register and LinkCodeFor insert with OR IGNORE, read
 * back what the table holds, and try again with a new random value on a clash. Each public method
 * takes the mutex once for all its queries, so none may call another: the mutex isn't recursive.
 * Shared lookups go in a method that expects the lock to be held, as InviterOfLocked does.
 */
#include "server/referral_store.h"

#include <fmt/core.h>

#include <random>

#include "server/secret.h"

namespace coachline {
namespace {

// Leaves out i, l, o, 0 and 1, which are easily mistaken for one another.
constexpr std::string_view kCodeLetters = "abcdefghjkmnpqrstuvwxyz23456789";
constexpr size_t kCodeLength = 9;

std::string RandomCode() {
  std::random_device source;
  std::string code(kCodeLength, ' ');
  for (char& letter : code) letter = kCodeLetters[source() % kCodeLetters.size()];
  return code;
}

std::string RandomIdentifier() {
  std::random_device source;
  return fmt::format("{:08x}-{:08x}", source(), source());
}

}  // namespace

ReferralStore::ReferralStore(const std::string& path) : database(path) {
  // The tables are made only if absent, so a restart keeps the data; editing a definition here
  // doesn't change a database that already exists.
  database.Run(
      "CREATE TABLE IF NOT EXISTS referrals (inviter TEXT NOT NULL, friend TEXT NOT NULL, UNIQUE "
      "(inviter, friend))");
  database.Run("CREATE INDEX IF NOT EXISTS referrals_by_friend ON referrals (friend)");
  database.Run(
      "CREATE TABLE IF NOT EXISTS links (code TEXT PRIMARY KEY, inviter TEXT NOT NULL UNIQUE)");
  database.Run(
      "CREATE TABLE IF NOT EXISTS installations (identifier TEXT PRIMARY KEY, digest TEXT NOT "
      "NULL)");
}

ReferralStore::Installation ReferralStore::Register(const std::string& wanted) {
  const std::lock_guard lock(mutex);
  Installation installation{wanted.empty() ? RandomIdentifier() : wanted, NewSecret()};
  const std::string digest = Digest(installation.secret);
  bool claimed = false;
  while (!claimed) {
    database.Run("INSERT OR IGNORE INTO installations VALUES (?, ?)",
                 {installation.identifier, digest});
    // The digest tells whose row it is: the new one if the insert took effect, another
    // installation's if it was ignored. In that case a random identifier replaces the wanted one,
    // with the same secret.
    database.Run("SELECT digest FROM installations WHERE identifier = ?", {installation.identifier},
                 [&](const Database::Row& row) { claimed = row.Text(0) == digest; });
    if (!claimed) installation.identifier = RandomIdentifier();
  }
  return installation;
}

bool ReferralStore::IsAuthentic(const std::string& identifier, const std::string& secret) {
  const std::lock_guard lock(mutex);
  std::string digest;
  database.Run("SELECT digest FROM installations WHERE identifier = ?", {identifier},
               [&](const Database::Row& row) { digest = row.Text(0); });
  // An unknown identifier leaves the digest empty and is refused.
  return !digest.empty() && SameText(digest, Digest(secret));
}

std::vector<std::string> ReferralStore::FriendsOf(const std::string& inviter) {
  const std::lock_guard lock(mutex);
  std::vector<std::string> friends;
  database.Run("SELECT friend FROM referrals WHERE inviter = ? ORDER BY rowid", {inviter},
               [&](const Database::Row& row) { friends.push_back(row.Text(0)); });
  return friends;
}

ReferralStore::Outcome ReferralStore::AddFriend(const std::string& inviter, const std::string& code,
                                                const std::string& joiner) {
  const std::lock_guard lock(mutex);
  // An unknown code gives an empty optional, which differs from any inviter and so is refused here
  // as well.
  if (InviterOfLocked(code) != inviter || inviter == joiner) return Outcome::NotTheLink;
  std::optional<std::string> invitedBy;
  int64_t friends = 0;
  database.Run("SELECT inviter FROM referrals WHERE friend = ?", {joiner},
               [&](const Database::Row& row) { invitedBy = row.Text(0); });
  // Comes before the count, so a friend already recorded under a full inviter still gets
  // AlreadyRecorded. The table itself would allow one joiner under two inviters; this test, under
  // the same lock as the insert, prevents it.
  if (invitedBy) return invitedBy == inviter ? Outcome::AlreadyRecorded : Outcome::InvitedElsewhere;
  database.Run("SELECT count(*) FROM referrals WHERE inviter = ?", {inviter},
               [&](const Database::Row& row) { friends = row.Int(0); });
  // With 99 friends one more is recorded, making 100; the next joiner is turned away.
  if (friends >= static_cast<int64_t>(kMostFriends)) return Outcome::InviterFull;
  database.Run("INSERT INTO referrals VALUES (?, ?)", {inviter, joiner});
  return Outcome::Recorded;
}

std::string ReferralStore::LinkCodeFor(const std::string& inviter) {
  const std::lock_guard lock(mutex);
  std::string code;
  while (code.empty()) {
    // Ignored if the inviter already has a link, whose code the query then finds, or if the code
    // is another's. Only the second case finds no row and goes round again.
    database.Run("INSERT OR IGNORE INTO links VALUES (?, ?)", {RandomCode(), inviter});
    database.Run("SELECT code FROM links WHERE inviter = ?", {inviter},
                 [&](const Database::Row& row) { code = row.Text(0); });
  }
  return code;
}

std::optional<std::string> ReferralStore::InviterOf(const std::string& code) {
  const std::lock_guard lock(mutex);
  return InviterOfLocked(code);
}

std::optional<std::string> ReferralStore::InviterOfLocked(const std::string& code) {
  std::optional<std::string> inviter;
  database.Run("SELECT inviter FROM links WHERE code = ?", {code},
               [&](const Database::Row& row) { inviter = row.Text(0); });
  return inviter;
}

}  // namespace coachline
