#pragma once

#include <thread>

#include "engine/net/udp_host.h"

namespace coachline {

/// Serves rooms over UDP on a thread of its own, until it is destroyed.
class RoomServer {
 public:
  /// Port 0 takes a free one. Throws if it can't listen there.
  RoomServer(const std::string& host, int port, int maxClients);

  int Port() const { return socket.Port(); }

 private:
  void Serve(const std::stop_token& stop);

  UdpHost socket;
  std::jthread thread;
};

}  // namespace coachline
