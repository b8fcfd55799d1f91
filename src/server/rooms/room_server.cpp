#include "server/rooms/room_server.h"

#include "server/rooms/room_service.h"

#include "engine/base/log.h"

namespace coachline {
namespace {

constexpr int kStopCheckMs = 20;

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
  while (!stop.stop_requested()) {
    const auto event = socket.Poll(kStopCheckMs);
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
