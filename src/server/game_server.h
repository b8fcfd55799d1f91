#pragma once

#include <string>

#include "engine/net/http_server.h"
#include "server/referral_store.h"
#include "server/rooms/room_server.h"

namespace coachline {

/// The hosted services: the time, referrals, short links and rooms. It serves from construction to
/// destruction, as its own program or inside the game. docs/services.md lists its addresses.
class GameServer {
 public:
  /// Port 0 takes a free one. Throws if the port or the data folder can't be had.
  GameServer(const std::string& host, int port, const std::string& dataFolder, int maxPlayers = 8);

  /// "HOST:PORT".
  const std::string& Address() const { return address; }

 private:
  HttpResponse ReadFriends(const std::string& inviter);
  HttpResponse WriteFriends(const std::string& inviter, const std::string& body);
  HttpResponse MakeLink(const std::string& body);
  HttpResponse OpenLink(const std::string& code);

  ReferralStore referrals;
  HttpServer http;                  // after what its handlers use, so that it stops first
  std::optional<RoomServer> rooms;  // on the same port number, over UDP
  std::string address;
};

}  // namespace coachline
