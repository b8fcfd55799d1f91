/*
 * Sends the game's HTTP requests, gives the parsed replies to components that still live, and
 * obtains and keeps this installation's credentials. Get and Post share Send, which stops failed
 * replies, while registration goes straight to the client and is handled by Registered. Identifier
 * and secret lie in two profile files: WithCredentials reads them, and Registered writes them. A
 * 401 deletes the secret alone, so the next WithCredentials registers again under the kept
 * identifier.
 */
#include "services/server_link.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "engine/net/identifier.h"
#include "engine/storage/profile.h"

namespace coachline {
namespace {

constexpr int kUnauthorized = 401;

// Takes exactly 64 lowercase hexadecimal digits, so a file cut short counts as holding no secret.
bool IsSecret(std::string_view text) {
  return text.size() == 64 && std::ranges::all_of(text, [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

/// Writes a file of the profile whole or not at all, for the owner's eyes alone: losing the
/// installation's name or secret halfway would lose its record on the server.
void Keep(const std::string& name, const std::string& text) {
  namespace fs = std::filesystem;
  const std::string path = Profile::Current().File(name);
  const std::string written = path + ".new";
  {
    // The inner block closes the file before it is renamed.
    std::ofstream file(written, std::ios::trunc);
    file << text << '\n';
    if (!file.flush()) return LogWarning("can't write {}", name);
  }
  std::error_code failure;
  fs::permissions(written, fs::perms::owner_read | fs::perms::owner_write, failure);
  fs::rename(written, path, failure);
  if (failure) LogWarning("can't keep {}: {}", name, failure.message());
}

void ForgetSecret() {
  std::error_code failure;
  // A file that is already gone is no error, and other failures are ignored.
  std::filesystem::remove(Profile::Current().File("device-secret"), failure);
}

}  // namespace

void ServerLink::Get(Component& listener, const std::string& path, Reply reply) {
  Send(listener, {"GET", UrlOf(path), ""}, std::move(reply));
}

void ServerLink::Post(Component& listener, const std::string& path, const std::string& json,
                      Reply reply) {
  Send(listener, {"POST", UrlOf(path), json}, std::move(reply));
}

void ServerLink::Send(Component& listener, HttpRequest request, Reply reply) {
  // Copied because the request is moved away below, while the reply's log lines still need the
  // address.
  const std::string url = request.url;
  client.Send(std::move(request), [url, alive = Ref<Component>(listener),
                                   reply = std::move(reply)](const HttpResponse& response) {
    // Comes before the check of the listener, so a refused secret is forgotten even if the asker
    // is gone.
    if (response.status == kUnauthorized) ForgetSecret();
    if (!response.Succeeded())
      return LogDebug("{} failed: {} {}", url, response.status, response.body);
    // A Post without a handler ends here even when it succeeded.
    if (!alive || !reply) return;
    alive->Guarded([&] {
      try {
        reply(JsonNode::Parse(response.body, url));
      } catch (const DataError& error) {
        LogDebug("a reply made no sense: {}", error.what());
      }
    });
  });
}

void ServerLink::WithCredentials(Component& listener,
                                 std::function<void(const Credentials&)> then) {
  // With a stored secret, `then` runs before this method returns; otherwise it runs later, from
  // Registered. Callers have to work either way.
  if (const std::string secret = DeviceSecret(); !secret.empty())
    return then({DeviceIdentifier(), secret});
  // Queued before the check below, so that callers join a registration under way: three calls
  // before the answer make one POST and three callbacks.
  awaiting.emplace_back(Ref<Component>(listener), std::move(then));
  if (std::exchange(registering, true)) return;
  const std::string content = nlohmann::json{{"identifier", DeviceIdentifier()}}.dump();
  client.Send({"POST", UrlOf("/api/installations"), content},
              [this](const HttpResponse& response) { Registered(response); });
}

void ServerLink::Registered(const HttpResponse& response) {
  // Both members are reset before anything can return or call back. After a failure the waiting
  // callers are dropped, but the next call can register again; and a callback that calls
  // WithCredentials can't change the list being walked.
  registering = false;
  auto waiting = std::exchange(awaiting, {});
  // The `false` turns off parse exceptions, and a bad body gives a discarded value that is no
  // object. is_object() has to be tested before value(), which throws on anything else.
  const auto reply = nlohmann::json::parse(response.body, nullptr, false);
  const bool sound = response.Succeeded() && reply.is_object() &&
                     IsIdentifier(reply.value("identifier", "")) &&
                     IsSecret(reply.value("secret", ""));
  if (!sound) return LogDebug("the server gave no credentials: {}", response.status);
  const Credentials own{reply["identifier"], reply["secret"]};
  // Both are kept before the callbacks run, as those may read them back from the profile.
  Keep("device-id", own.identifier);
  Keep("device-secret", own.secret);
  for (auto& [alive, then] : waiting) {
    if (alive) alive->Guarded([&] { then(own); });
  }
}

void ServerLink::BeginTick() { client.DeliverReplies(builtIn && WallClock::IsVirtual()); }

std::string DeviceSecret() {
  std::string secret;
  std::ifstream(Profile::Current().File("device-secret")) >> secret;
  return IsSecret(secret) ? secret : "";
}

std::string DeviceIdentifier() {
  const std::string path = Profile::Current().File("device-id");
  std::string identifier;
  std::ifstream(path) >> identifier;
  if (IsIdentifier(identifier)) return identifier;
  std::random_device source;
  // Two random numbers in hexadecimal, padded to eight digits, as in "0000002a-00ff10c3". The text
  // is kept at once so that the next call reads the same one.
  identifier = fmt::format("{:08x}-{:08x}", source(), source());
  Keep("device-id", identifier);
  return identifier;
}

}  // namespace coachline
