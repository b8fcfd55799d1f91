#include "services/server_link.h"

#include <fstream>
#include <random>

#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "engine/net/identifier.h"
#include "engine/storage/profile.h"

namespace coachline {

void ServerLink::Get(Component& listener, const std::string& path, Reply reply) {
  Send(listener, {"GET", UrlOf(path), ""}, std::move(reply));
}

void ServerLink::Post(Component& listener, const std::string& path, const std::string& json,
                      Reply reply) {
  Send(listener, {"POST", UrlOf(path), json}, std::move(reply));
}

void ServerLink::Send(Component& listener, HttpRequest request, Reply reply) {
  const std::string url = request.url;
  client.Send(std::move(request), [url, alive = Ref<Component>(listener),
                                   reply = std::move(reply)](const HttpResponse& response) {
    if (!response.Succeeded())
      return LogDebug("{} failed: {} {}", url, response.status, response.body);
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

void ServerLink::BeginTick() { client.DeliverReplies(builtIn && WallClock::IsVirtual()); }

std::string DeviceIdentifier() {
  const std::string path = Profile::Current().File("device-id");
  std::string identifier;
  std::ifstream(path) >> identifier;
  if (IsIdentifier(identifier)) return identifier;
  std::random_device source;
  identifier = fmt::format("{:08x}-{:08x}", source(), source());
  std::ofstream(path) << identifier << '\n';
  return identifier;
}

}  // namespace coachline
