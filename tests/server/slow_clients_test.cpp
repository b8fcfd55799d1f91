// Clients that connect and then say nothing, or say it a line at a time, against the web side.

#include <thread>

#include "server_test.h"

namespace coachline {
namespace {

constexpr const char* kWebTime = "GET /api/json/utc/now HTTP/1.1\r\nHost: here\r\n\r\n";

class SlowClients : public ServerTest {
 protected:
  HttpResponse AskTheTime() { return Ask("GET", "/api/json/utc/now"); }
};

TEST_F(SlowClients, SilentAndDawdlingClientsHoldUpNoOneAndAreCutOff) {
  // Each from an address of its own, so that no cap on an address spares the server.
  std::vector<RawSocket> silent;
  for (int i = 0; i < 40; ++i)
    silent.emplace_back(server.Address(), fmt::format("127.0.1.{}", i + 1));
  std::vector<RawSocket> dawdlers;
  for (int i = 0; i < 8; ++i) {
    dawdlers.emplace_back(server.Address(), fmt::format("127.0.2.{}", i + 1));
    dawdlers.back().Send("GET /api/json/utc/now HTTP/1.1\r\n");
  }
  std::jthread dawdling([&](const std::stop_token& stop) {
    for (int line = 0; !stop.stop_requested() && line < 100; ++line) {
      for (RawSocket& dawdler : dawdlers) dawdler.Send(fmt::format("X-Line-{}: 1\r\n", line));
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
  });
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(AskTheTime().Succeeded()) << i;
  EXPECT_TRUE(RawSocket::Exchange(server.Address(), kWebTime).starts_with("HTTP/1.1 200"));

  // The server gives up on them and says why, well before they would have finished.
  for (RawSocket& socket : silent) EXPECT_TRUE(socket.ReadToEnd().starts_with("HTTP/1.1 408"));
  for (RawSocket& socket : dawdlers) EXPECT_TRUE(socket.ReadToEnd().starts_with("HTTP/1.1 408"));
}

TEST_F(SlowClients, AnAddressThatHoldsManySocketsCantLockOutItsNeighbours) {
  std::vector<RawSocket> hoard;
  for (int i = 0; i < 100; ++i) hoard.emplace_back(server.Address(), "127.0.3.1");
  // Another client behind the same address, and one from elsewhere.
  EXPECT_TRUE(
      RawSocket::Exchange(server.Address(), kWebTime, "127.0.3.1").starts_with("HTTP/1.1 200"));
  EXPECT_TRUE(AskTheTime().Succeeded());
  // All but the newest few of the hoard were let go as the newer ones came, before any deadline.
  EXPECT_GE(std::ranges::count_if(hoard, &RawSocket::IsClosed), 100 - 16);
}

}  // namespace
}  // namespace coachline
