#include "server/rooms/room_server.h"

#include "server/rooms/room_service.h"

#include <malloc.h>

#include <chrono>

#include "engine/base/log.h"

namespace coachline {
namespace {

constexpr int kStopCheckMs = 20;
constexpr auto kTrimEvery = std::chrono::seconds(5);

/// The allocator keeps what the clients' messages took long after they have gone. Handing it back
/// once they have left keeps a server that has seen a crowd from looking as if it held one still.
class Trimmer {
 public:
  void Consider(std::size_t clients) {
    most = std::max(most, clients);
    const auto now = std::chrono::steady_clock::now();
    if (clients == most || now - last < kTrimEvery) return;
    malloc_trim(0);
    last = now;
    most = clients;
  }

 private:
  std::chrono::steady_clock::time_point last;
  std::size_t most = 0;
};

}  // namespace

RoomServer::RoomServer(const std::string& host, int port, int maxClients, int clientsPerAddress)
    : socket(host, port, maxClients, clientsPerAddress),
      thread([this](const std::stop_token& stop) { Serve(stop); }) {}

void RoomServer::Serve(const std::stop_token& stop) {
  RoomService service(
      [this](std::span<const int> clients, const std::string& bytes, bool reliable) {
        socket.Send(clients, bytes,
                    reliable ? UdpHost::Delivery::Reliable : UdpHost::Delivery::NewestWins);
      });
  Trimmer trimmer;
  while (!stop.stop_requested()) {
    const auto event = socket.Poll(kStopCheckMs);
    trimmer.Consider(service.ClientCount());
    if (!event) continue;
    if (event->kind == UdpHost::Event::Kind::Disconnected) service.Disconnected(event->peer);
    if (event->kind == UdpHost::Event::Kind::Received &&
        !service.Receive(event->peer, event->bytes)) {
      socket.Drop(event->peer);
    }
    for (const int peer : socket.TakeOverfull()) {
      LogDebug("client {} is dropped: it takes too little of what it is sent", peer);
      service.Disconnected(peer);
      socket.Drop(peer);
    }
  }
}

}  // namespace coachline
