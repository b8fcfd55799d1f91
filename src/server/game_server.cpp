/*
 * Routes HTTP requests to small handlers that check their input, ask the referral store and answer
 * in JSON, refusals included. The constructor ties this together: it opens the database, registers
 * the handlers, listens, then starts the rooms on the port that listening yielded. Join and
 * MakeLink go through Authenticate first; Register can't, since it hands out the secret checked
 * there. What lasts between requests is in the store and the two address quotas.
 */
#include "server/game_server.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/base/date_time.h"
#include "engine/net/identifier.h"

namespace coachline {
namespace {

using Json = nlohmann::json;
using Request = HttpServer::Request;

constexpr size_t kLargestRequest = 16 << 10;  // bytes
constexpr const char* kBadIdentifier = "an identifier is 1 to 64 letters, digits or hyphens";
constexpr const char* kNotAuthentic = "the installation is unknown or its secret is wrong";

HttpResponse Answer(const Json& body) { return {200, body.dump()}; }
HttpResponse Refusal(int status, const char* reason) {
  return {status, Json{{"error", reason}}.dump()};
}

// The type is tested first because get_ref throws on a JSON value that isn't a string.
bool HoldsIdentifier(const Json& value) {
  return value.is_string() && IsIdentifier(value.get_ref<const std::string&>());
}

/// A field of a JSON object that holds a text, or an empty one.
std::string TextIn(const Json& object, const char* field) {
  const auto found = object.find(field);
  return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

std::string EntryName(size_t index) { return "ReferrerID" + std::to_string(index); }

// Creating a folder that already exists does nothing; a failure throws, which ends the
// construction of the server.
std::string DatabaseIn(const std::string& folder) {
  std::filesystem::create_directories(folder);
  return folder + "/server.db";
}

}  // namespace

GameServer::GameServer(const std::string& host, int port, const std::string& dataFolder,
                       int maxPlayers)
    : referrals(DatabaseIn(dataFolder)),
      registrations(kRegistrationsPerAddress, kQuotaWindow),
      invitations(kInvitationsPerAddress, kQuotaWindow),
      http(HttpServer::Limits{.largestBody = kLargestRequest}) {
  using Text = const std::string&;
  http.Get("/api/json/utc/now", [](Text, Text) {
    return Answer({{"currentDateTime", WallClock::Now().Iso()}});
  });
  http.Post("/api/installations", [this](const Request& request) { return Register(request); });
  http.Get("/api/Users/([^/]{0,200})", [this](Text inviter, Text) { return ReadFriends(inviter); });
  http.Post("/api/Users/([^/]{0,200})", [this](const Request& request) { return Join(request); });
  http.Post("/api/links", [this](Text, Text body) { return MakeLink(body); });
  http.Get("/l/([^/]{0,200})", [this](Text code, Text) { return OpenLink(code); });
  // The store and quotas are built and the routes set by now, since requests can arrive once it
  // listens. With port 0, `bound` is the port really taken, so the rooms and the address use it.
  const int bound = http.Listen(host, port);
  rooms.emplace(host, bound, maxPlayers);
  address = host + ":" + std::to_string(bound);
}

// An empty result means the request is good, and `content` then holds an object whose identifier
// is a valid string, which callers use without checking again.
std::optional<std::string> GameServer::Authenticate(const std::string& body, Json& content) {
  // With false as its last argument, parse returns a discarded value for bad JSON instead of
  // throwing, and that fails the object test below.
  content = Json::parse(body, nullptr, false);
  if (!content.is_object()) return "expected a JSON object";
  if (!content.contains("identifier") || !HoldsIdentifier(content["identifier"]))
    return kBadIdentifier;
  if (!referrals.IsAuthentic(content["identifier"], TextIn(content, "secret")))
    return kNotAuthentic;
  return {};
}

HttpResponse GameServer::Register(const Request& request) {
  const Json content = Json::parse(request.body, nullptr, false);
  if (!content.is_object()) return Refusal(400, "expected a JSON object");
  // An identifier that is missing or not a string counts as no wish, and the store makes one up.
  const std::string wanted = TextIn(content, "identifier");
  if (!wanted.empty() && !IsIdentifier(wanted)) return Refusal(400, kBadIdentifier);
  // Counted only after the checks above, so a malformed request uses up none of the address's
  // share.
  if (!registrations.Take(request.peer))
    return Refusal(429, "too many installations from one address; try again later");
  const ReferralStore::Installation installation = referrals.Register(wanted);
  // The identifier may differ from the wanted one if that was taken, so the client has to keep the
  // one in the answer.
  return Answer({{"identifier", installation.identifier}, {"secret", installation.secret}});
}

HttpResponse GameServer::ReadFriends(const std::string& inviter) {
  if (!IsIdentifier(inviter)) return Refusal(400, kBadIdentifier);
  Json record = Json::object();
  for (const std::string& joiner : referrals.FriendsOf(inviter)) {
    // The size before insertion is the next free number: 0 for the first friend, giving
    // ReferrerID0. The JSON object sorts its keys as text, so ReferrerID10 comes before
    // ReferrerID2, and the order of joining is in the numbers.
    const std::string name = EntryName(record.size());
    record[name] = joiner;
  }
  return Answer(record);
}

HttpResponse GameServer::Join(const Request& request) {
  const std::string& inviter = request.match;
  if (!IsIdentifier(inviter)) return Refusal(400, kBadIdentifier);
  Json content;
  // Compares the texts, not the pointers: a wrong secret gives 401, any other problem 400.
  if (const auto problem = Authenticate(request.body, content))
    return Refusal(*problem == kNotAuthentic ? 401 : 400, problem->c_str());
  // Taken before the store is asked, so refused and repeated invitations count too; the eleventh
  // within the window gets 429.
  if (!invitations.Take(request.peer))
    return Refusal(429, "too many invitations from one address; try again later");
  switch (referrals.AddFriend(inviter, TextIn(content, "code"), content["identifier"])) {
    case ReferralStore::Outcome::NotTheLink:
      return Refusal(403, "that link is not the inviter's own");
    case ReferralStore::Outcome::InvitedElsewhere:
      return Refusal(409, "this installation was invited by another");
    case ReferralStore::Outcome::InviterFull:
      return Refusal(409, "the inviter has all the friends it may have");
    // Joining the same inviter again succeeds like the first time, so a client can repeat a
    // request whose answer it lost.
    case ReferralStore::Outcome::Recorded:
    case ReferralStore::Outcome::AlreadyRecorded:
      break;
  }
  return ReadFriends(inviter);
}

HttpResponse GameServer::MakeLink(const std::string& body) {
  Json content;
  if (const auto problem = Authenticate(body, content))
    return Refusal(*problem == kNotAuthentic ? 401 : 400, problem->c_str());
  return Answer({{"code", referrals.LinkCodeFor(content["identifier"])}});
}

HttpResponse GameServer::OpenLink(const std::string& code) {
  const std::optional<std::string> inviter = referrals.InviterOf(code);
  return inviter ? Answer({{"identifier", *inviter}}) : Refusal(404, "no such link");
}

}  // namespace coachline
