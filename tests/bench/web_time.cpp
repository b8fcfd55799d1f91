// A hundred web-time requests, one every 60 ms, while 1,000 sockets sit silent and 20 clients
// send their headers a line at a time. The silent and the slow come from many loopback addresses,
// as from many machines, and connect again whenever the server lets them go. Prints the answers'
// times.

#include <arpa/inet.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "engine/net/http_client.h"
#include "engine/storage/profile.h"
#include "server/game_server.h"
#include "support/open_files.h"

namespace {

using namespace coachline;
using Clock = std::chrono::steady_clock;

constexpr int kSilent = 1000, kSlow = 20, kRequests = 100;
constexpr int kSocketsPerAddress = 10;
constexpr auto kSlowLineEvery = std::chrono::milliseconds(500);
// Spread over several of the server's deadlines, so that it lets go of the besiegers meanwhile.
constexpr auto kRequestEvery = std::chrono::milliseconds(60);

int Open(int port, const std::string& from) {
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in local{.sin_family = AF_INET};
  inet_pton(AF_INET, from.c_str(), &local.sin_addr);
  sockaddr_in remote{.sin_family = AF_INET, .sin_port = htons(port)};
  inet_pton(AF_INET, "127.0.0.1", &remote.sin_addr);
  if (bind(socket, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
      connect(socket, reinterpret_cast<sockaddr*>(&remote), sizeof remote) != 0) {
    close(socket);
    return -1;
  }
  return socket;
}

/// Keeps the silent and the slow sockets open until stopped; counts how often the server let one
/// go.
void Besiege(int port, const std::stop_token& stop, std::atomic<int>& reopened) {
  struct Held {
    int socket = -1;
    std::string from;
    bool slow = false;
  };
  std::vector<Held> held;
  for (int i = 0; i < kSilent + kSlow; ++i) {
    const int group = i / kSocketsPerAddress;
    held.push_back(
        {-1, fmt::format("127.0.{}.{}", 10 + group / 250, 1 + group % 250), i >= kSilent});
  }
  const auto open = [&](Held& socket) {
    socket.socket = Open(port, socket.from);
    if (socket.slow && socket.socket >= 0)
      send(socket.socket, "GET /api/json/utc/now HTTP/1.1\r\n", 32, MSG_NOSIGNAL);
  };
  for (Held& socket : held) open(socket);
  auto nextLine = Clock::now();
  std::vector<pollfd> watched;
  while (!stop.stop_requested()) {
    watched.clear();
    for (const Held& socket : held) watched.push_back({socket.socket, POLLIN, 0});
    poll(watched.data(), watched.size(), 50);
    for (size_t i = 0; i < held.size(); ++i) {
      if (!(watched[i].revents & (POLLIN | POLLHUP | POLLERR)) && held[i].socket >= 0) continue;
      if (held[i].socket >= 0) close(held[i].socket);
      open(held[i]);
      ++reopened;
    }
    if (Clock::now() < nextLine) continue;
    nextLine += kSlowLineEvery;
    for (const Held& socket : held) {
      if (socket.slow) send(socket.socket, "X-Slowly: 1\r\n", 13, MSG_NOSIGNAL);
    }
  }
  for (const Held& socket : held) close(socket.socket);
}

}  // namespace

int main() {
  const rlim_t openFiles = RaiseOpenFileLimit();
  if (openFiles < 2 * (kSilent + kSlow) + 512) {
    fmt::print("needs {} open files, may have {}\n", 2 * (kSilent + kSlow) + 512, openFiles);
    return 1;
  }

  const TemporaryFolder folder;
  const GameServer server("127.0.0.1", 0, folder.Path());
  const int port = std::stoi(server.Address().substr(server.Address().rfind(':') + 1));
  std::atomic<int> reopened = 0;
  std::jthread siege([&](const std::stop_token& stop) { Besiege(port, stop, reopened); });
  std::this_thread::sleep_for(std::chrono::seconds(1));

  HttpClient client;
  std::vector<double> milliseconds;
  int answered = 0;
  for (int i = 0; i < kRequests; ++i) {
    const auto sent = Clock::now();
    HttpResponse answer;
    client.Send({"GET", "http://" + server.Address() + "/api/json/utc/now", ""},
                [&](const HttpResponse& response) { answer = response; });
    client.DeliverReplies(true);
    milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
    answered += answer.Succeeded();
    std::this_thread::sleep_until(sent + kRequestEvery);
  }
  siege.request_stop();
  siege.join();
  std::ranges::sort(milliseconds);
  fmt::print(
      "{} of {} web-time requests answered beside {} silent and {} slow sockets; median {:.1f} ms, "
      "99th percentile {:.1f} ms, slowest {:.1f} ms; the server let go of besiegers {} times\n",
      answered, kRequests, kSilent, kSlow, milliseconds[kRequests / 2],
      milliseconds[kRequests * 99 / 100], milliseconds.back(), reopened.load());
}
