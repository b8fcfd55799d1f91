#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

struct _ENetHost;
struct _ENetPeer;

namespace coachline {

/// Connections over UDP, through ENet: one reliable, ordered channel and one where the newest wins.
class UdpHost {
 public:
  enum class Delivery { Reliable, NewestWins };

  struct Event {
    enum class Kind { Connected, Received, Disconnected };
    Kind kind;
    /// Never used twice.
    int peer;
    std::string bytes;
  };

  /// A client, with room for one connection.
  UdpHost();
  /// A server; port 0 takes a free one. Throws if it can't listen there.
  UdpHost(const std::string& host, int port, int maxPeers);
  UdpHost(const UdpHost&) = delete;
  UdpHost& operator=(const UdpHost&) = delete;
  ~UdpHost();

  int Port() const;
  /// Begins to connect; false if the address can't be found. Looking up a name may take a while.
  bool Connect(const std::string& host, int port);
  /// Sends with the next `Poll` or `Flush`.
  void Send(int peer, std::string_view bytes, Delivery delivery);
  void Flush();
  /// Ends a connection at once; no event follows.
  void Drop(int peer);
  std::optional<Event> Poll(int waitMilliseconds);

 private:
  _ENetHost* host = nullptr;
  std::map<int, _ENetPeer*> peers;
  int lastPeer = 0;
};

}  // namespace coachline
