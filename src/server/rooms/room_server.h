#pragma once

#include <thread>

#include "engine/net/udp_host.h"

namespace coachline {

/// Serves rooms over UDP on a thread of its own, until it is destroyed.
class RoomServer {
 public:
  /// Enough for a household or a café behind one address, and few enough that no one address
  /// can take the seats of everyone else.
  static constexpr int kClientsPerAddress = 32;

  /// Port 0 takes a free one. Throws if it can't listen there.
  RoomServer(const std::string& host, int port, int maxClients,
             int clientsPerAddress = kClientsPerAddress);

  int Port() const { return socket.Port(); }

 private:
  void Serve(const std::stop_token& stop);

  UdpHost socket;
  std::jthread thread;
};

}  // namespace coachline
