#pragma once

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>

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

  /// A client, with room for one connection, from any of the machine's addresses or from `from`.
  explicit UdpHost(const std::string& from = "");
  /// A server; port 0 takes a free one. Throws if it can't listen there. Connections from an
  /// address that has `peersPerAddress` already are refused.
  UdpHost(const std::string& host, int port, int maxPeers, int peersPerAddress);
  UdpHost(const UdpHost&) = delete;
  UdpHost& operator=(const UdpHost&) = delete;
  ~UdpHost();

  int Port() const;
  /// Begins to connect; false if the address can't be found. Looking up a name may take a while.
  bool Connect(const std::string& host, int port);
  /// Sends with the next `Poll` or `Flush`. The peers share one copy.
  void Send(std::span<const int> peers, std::string_view bytes, Delivery delivery);
  void Send(int peer, std::string_view bytes, Delivery delivery) {
    Send({&peer, 1}, bytes, delivery);
  }
  /// A server's peers that have let more pile up than they take, since the last call. They are to
  /// be dropped: keeping all that for them would let one slow reader take the server's memory.
  std::set<int> TakeOverfull() { return std::exchange(overfull, {}); }
  void Flush();
  /// Ends a connection at once; no event follows.
  void Drop(int peer);
  std::optional<Event> Poll(int waitMilliseconds);

 private:
  _ENetHost* host = nullptr;
  std::map<int, _ENetPeer*> peers;
  int lastPeer = 0;
  bool watchesQueues = false;
  std::set<int> overfull;
};

}  // namespace coachline
