/*
 * Counts the friends in this installation's server record, and enters this installation in the
 * record of its inviter. Start waits for credentials, asks for the count and lets DeepLinkRef open
 * the launch link; once the server has named the inviter, that path comes back through AddScore. A
 * record holds its friends under numbered names, which FriendsIn and ToDictionary build with the
 * same helper.
 */
#include "services/referrals.h"

#include <nlohmann/json.hpp>

#include "engine/device/device.h"
#include "services/deep_link.h"
#include "services/game_analytics.h"
#include "services/server_link.h"

namespace coachline {
namespace {

// Names from ReferrerID0 to ReferrerID99 are looked up, so referenceCount can't pass 100.
constexpr size_t kMostEntries = 100;

std::string EntryName(size_t index) { return "ReferrerID" + std::to_string(index); }
std::string RecordPath(const std::string& inviter) { return "/api/Users/" + inviter; }

std::vector<std::string> FriendsIn(const JsonNode& record) {
  std::vector<std::string> friends;
  // The search goes on past a missing name: a record with ReferrerID0 and ReferrerID2 gives two
  // friends.
  for (size_t i = 0; i < kMostEntries; ++i) {
    if (record.Has(EntryName(i))) friends.push_back(record[EntryName(i)].Text());
  }
  return friends;
}

}  // namespace

void CloudReceiveAndSend::Start() {
  // Offline, referenceCount stays 0 and the analytics settings aren't applied by this call.
  if (!TheDevice().networkReachable) return;
  InitializeCloud();
  GameAnalytics::InitializeCloud();
}

void CloudReceiveAndSend::InitializeCloud() {
  // The server names this installation on first contact, so everything waits for that.
  GetSystem<ServerLink>().WithCredentials(*this, [this](const Credentials& own) {
    CheckReferences(own.identifier);
    // Registration may replace the identifier, and the session reports DeviceIdentifier() to the
    // inviter's record, so it has to come after the credentials.
    if (DeepLinkRef::Instance) DeepLinkRef::Instance->StartSession();
  });
}

void CloudReceiveAndSend::CheckReferences(const std::string& myID) {
  GetSystem<ServerLink>().Get(*this, RecordPath(myID), [this](const JsonNode& record) {
    referenceCount = static_cast<int>(FriendsIn(record).size());
  });
}

void CloudReceiveAndSend::AddScore(const std::string& UserID, const std::string& ReferrerID,
                                   const std::string& linkCode) {
  // The strings are captured by value, as the callback may run ticks later, when the caller's are
  // gone.
  GetSystem<ServerLink>().WithCredentials(*this, [=, this](const Credentials& own) {
    WriteNewScore(UserID, ReferrerID, linkCode, own.secret);
  });
}

void CloudReceiveAndSend::WriteNewScore(const std::string& userId, const std::string& referrerID,
                                        const std::string& linkCode, const std::string& secret) {
  // The server adds the friend itself, and only for the installation that proves it is that
  // friend, through a link that the inviter was given.
  const nlohmann::json entry{{"identifier", referrerID}, {"secret", secret}, {"code", linkCode}};
  GetSystem<ServerLink>().Post(*this, RecordPath(userId), entry.dump());
}

std::map<std::string, std::string> LeaderBoardEntry::ToDictionary(
    std::vector<std::string> IDs) const {
  // For the friend b, {a} becomes {a, b} and {a, b} stays as it is. IDs is a copy, so the caller's
  // list doesn't change.
  if (std::ranges::find(IDs, referrerID) == IDs.end()) IDs.push_back(referrerID);
  std::map<std::string, std::string> entries;
  for (size_t i = 0; i < IDs.size(); ++i) entries[EntryName(i)] = IDs[i];
  return entries;
}

}  // namespace coachline
