// Many clients against the room server's real socket.

#include "server/rooms/room_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "engine/net/udp_host.h"

namespace coachline {
namespace {

using Clock = std::chrono::steady_clock;

/// Polls the clients until `done` holds or a generous while has passed.
template <class Done>
bool PollUntil(std::vector<std::unique_ptr<UdpHost>>& clients, std::vector<bool>& connected,
               Done done) {
  const auto giveUp = Clock::now() + std::chrono::seconds(30);
  while (!done()) {
    if (Clock::now() > giveUp) return false;
    for (size_t i = 0; i < clients.size(); ++i) {
      while (const auto event = clients[i]->Poll(0)) {
        connected[i] = event->kind == UdpHost::Event::Kind::Connected;
      }
    }
  }
  return true;
}

TEST(RoomServer, OneAddressCantTakeEverySeat) {
  const RoomServer server("127.0.0.1", 0, 100);
  std::vector<std::unique_ptr<UdpHost>> clients;
  std::vector<bool> connected;
  const auto count = [&] { return std::ranges::count(connected, true); };
  for (int i = 0; i < RoomServer::kClientsPerAddress + 8; ++i) {
    clients.push_back(std::make_unique<UdpHost>("127.0.4.1"));
    ASSERT_TRUE(clients.back()->Connect("127.0.0.1", server.Port()));
    connected.push_back(false);
  }
  ASSERT_TRUE(
      PollUntil(clients, connected, [&] { return count() == RoomServer::kClientsPerAddress; }));
  // Someone else still gets in, and by then the rest of the first address's have been refused.
  clients.push_back(std::make_unique<UdpHost>("127.0.4.2"));
  ASSERT_TRUE(clients.back()->Connect("127.0.0.1", server.Port()));
  connected.push_back(false);
  ASSERT_TRUE(PollUntil(clients, connected, [&] { return bool(connected.back()); }));
  EXPECT_EQ(count(), RoomServer::kClientsPerAddress + 1);
}

}  // namespace
}  // namespace coachline
