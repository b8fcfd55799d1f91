#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/json.h"
#include "engine/net/http_client.h"
#include "engine/scene/component.h"
#include "engine/scene/system.h"

namespace coachline {

/// This installation's name with the server, and the secret that proves it is this installation.
struct Credentials {
  std::string identifier, secret;
};

/// The game's line to its server. A reply arrives at the start of a later tick, in the order asked,
/// whatever the time scale, and only while its listener lives.
class ServerLink : public System {
 public:
  /// Gets the answer's JSON. It may throw `DataError` at one of the wrong shape, which then counts
  /// as a failure.
  using Reply = std::function<void(const JsonNode&)>;

  /// Failures are logged, and reach no one.
  void Get(Component& listener, const std::string& path, Reply reply);
  void Post(Component& listener, const std::string& path, const std::string& json,
            Reply reply = {});
  std::string UrlOf(const std::string& path) const { return "http://" + address + path; }
  /// Calls `then` with this installation's credentials while its listener lives: at once if the
  /// profile holds them, else once the server has given them; never if it can't. A server that
  /// turns them down makes the next call ask again.
  void WithCredentials(Component& listener, std::function<void(const Credentials&)> then);

  void BeginTick() override;

  std::string address;  ///< "HOST:PORT"
  /// A tick waits for the built-in server on the virtual clock, so that scripts repeat.
  bool builtIn = false;
  /// The invitation link that the game was started with, until a session has taken it.
  std::string launchLink;

 private:
  void Send(Component& listener, HttpRequest request, Reply reply);
  void Registered(const HttpResponse& response);

  HttpClient client;
  bool registering = false;
  std::vector<std::pair<Ref<Component>, std::function<void(const Credentials&)>>> awaiting;
};

/// A text that tells this installation from every other, kept in the profile.
std::string DeviceIdentifier();
/// The secret that the server gave this installation, kept in the profile beside its identifier
/// and readable by its owner alone; empty until then. It is never logged or shown.
std::string DeviceSecret();

}  // namespace coachline
