#pragma once

#include <chrono>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/net/http_server.h"
#include "server/address_quota.h"
#include "server/referral_store.h"
#include "server/rooms/room_server.h"

namespace coachline {

/// The hosted services: the time, referrals, short links and rooms. It serves from construction to
/// destruction, as its own program or inside the game. docs/services.md lists its addresses.
class GameServer {
 public:
  /// What one address may do in `kQuotaWindow`: enough for a family's or a classroom's games, and
  /// too little to make up a crowd of friends.
  static constexpr int kRegistrationsPerAddress = 30, kInvitationsPerAddress = 10;
  static constexpr std::chrono::hours kQuotaWindow{1};

  /// Port 0 takes a free one. Throws if the port or the data folder can't be had.
  GameServer(const std::string& host, int port, const std::string& dataFolder, int maxPlayers = 8);

  /// "HOST:PORT".
  const std::string& Address() const { return address; }

 private:
  /// Reads the JSON object of a request that an installation makes; says what is wrong with it.
  std::optional<std::string> Authenticate(const std::string& body, nlohmann::json& content);
  HttpResponse Register(const HttpServer::Request& request);
  HttpResponse ReadFriends(const std::string& inviter);
  HttpResponse Join(const HttpServer::Request& request);
  HttpResponse MakeLink(const std::string& body);
  HttpResponse OpenLink(const std::string& code);

  ReferralStore referrals;
  AddressQuota registrations, invitations;
  HttpServer http;                  // after what its handlers use, so that it stops first
  std::optional<RoomServer> rooms;  // on the same port number, over UDP
  std::string address;
};

}  // namespace coachline
