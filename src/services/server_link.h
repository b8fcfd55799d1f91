#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/json.h"
#include "engine/net/http_client.h"
#include "engine/scene/component.h"
#include "engine/scene/system.h"

namespace coachline {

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

  void BeginTick() override;

  std::string address;  ///< "HOST:PORT"
  /// A tick waits for the built-in server on the virtual clock, so that scripts repeat.
  bool builtIn = false;
  /// The invitation link that the game was started with, until a session has taken it.
  std::string launchLink;

 private:
  void Send(Component& listener, HttpRequest request, Reply reply);

  HttpClient client;
};

/// A text that tells this installation from every other, kept in the profile.
std::string DeviceIdentifier();

}  // namespace coachline
