#include "server/game_server.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/base/date_time.h"
#include "engine/net/identifier.h"

namespace coachline {
namespace {

using Json = nlohmann::json;

constexpr size_t kLargestRequest = 16 << 10;  // bytes
constexpr const char* kBadIdentifier = "an identifier is 1 to 64 letters, digits or hyphens";

HttpResponse Answer(const Json& body) { return {200, body.dump()}; }
HttpResponse Refusal(int status, const char* reason) {
  return {status, Json{{"error", reason}}.dump()};
}

bool HoldsIdentifier(const Json& value) {
  return value.is_string() && IsIdentifier(value.get_ref<const std::string&>());
}

std::string EntryName(size_t index) { return "ReferrerID" + std::to_string(index); }

std::string DatabaseIn(const std::string& folder) {
  std::filesystem::create_directories(folder);
  return folder + "/server.db";
}

}  // namespace

GameServer::GameServer(const std::string& host, int port, const std::string& dataFolder,
                       int maxPlayers)
    : referrals(DatabaseIn(dataFolder)), http(kLargestRequest) {
  using Text = const std::string&;
  http.Get("/api/json/utc/now", [](Text, Text) {
    return Answer({{"currentDateTime", WallClock::Now().Iso()}});
  });
  http.Get("/api/Users/([^/]{0,200})", [this](Text inviter, Text) { return ReadFriends(inviter); });
  http.Post("/api/Users/([^/]{0,200})",
            [this](Text inviter, Text body) { return WriteFriends(inviter, body); });
  http.Post("/api/links", [this](Text, Text body) { return MakeLink(body); });
  http.Get("/l/([^/]{0,200})", [this](Text code, Text) { return OpenLink(code); });
  const int bound = http.Listen(host, port);
  rooms.emplace(host, bound, maxPlayers);
  address = host + ":" + std::to_string(bound);
}

HttpResponse GameServer::ReadFriends(const std::string& inviter) {
  if (!IsIdentifier(inviter)) return Refusal(400, kBadIdentifier);
  Json record = Json::object();
  for (const std::string& joiner : referrals.FriendsOf(inviter)) {
    const std::string name = EntryName(record.size());
    record[name] = joiner;
  }
  return Answer(record);
}

HttpResponse GameServer::WriteFriends(const std::string& inviter, const std::string& body) {
  if (!IsIdentifier(inviter)) return Refusal(400, kBadIdentifier);
  const Json record = Json::parse(body, nullptr, false);
  if (!record.is_object()) return Refusal(400, "expected a JSON object");
  std::vector<std::string> friends;
  for (size_t i = 0; i < record.size(); ++i) {
    const auto entry = record.find(EntryName(i));
    if (entry == record.end()) return Refusal(400, "expected ReferrerID0, ReferrerID1 and so on");
    if (!HoldsIdentifier(*entry)) return Refusal(400, kBadIdentifier);
    friends.push_back(*entry);
  }
  referrals.AddFriends(inviter, friends);
  return ReadFriends(inviter);
}

HttpResponse GameServer::MakeLink(const std::string& body) {
  const Json content = Json::parse(body, nullptr, false);
  if (!content.is_object() || !content.contains("identifier"))
    return Refusal(400, "expected a JSON object with an identifier");
  if (!HoldsIdentifier(content["identifier"])) return Refusal(400, kBadIdentifier);
  return Answer({{"code", referrals.LinkCodeFor(content["identifier"])}});
}

HttpResponse GameServer::OpenLink(const std::string& code) {
  const std::optional<std::string> inviter = referrals.InviterOf(code);
  return inviter ? Answer({{"identifier", *inviter}}) : Refusal(404, "no such link");
}

}  // namespace coachline
