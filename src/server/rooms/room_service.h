#pragma once

#include <functional>
#include <set>
#include <span>

#include "engine/base/date_time.h"
#include "engine/net/wire.h"

namespace coachline {

/// The rules of rooms, apart from any socket. It alone decides who sent a message, who owns an
/// object and who is master.
class RoomService {
 public:
  /// The clients share one copy of the bytes.
  using Send =
      std::function<void(std::span<const int> clients, const std::string& bytes, bool reliable)>;

  explicit RoomService(Send send) : send(std::move(send)) {}

  /// False if the client sent nonsense or too much; the caller then disconnects it.
  [[nodiscard]] bool Receive(int client, std::string_view bytes);
  void Disconnected(int client);

  std::size_t RoomCount() const { return rooms.size(); }
  std::size_t ClientCount() const { return clients.size(); }

 private:
  struct Room;

  struct Client {
    int id = 0;
    bool greeted = false;
    std::string version, userId;
    WireTable properties;
    Room* room = nullptr;
    int number = 0;
    /// How many more messages it may send just now.
    double allowance = 0;
    DateTime lastHeard;
  };

  struct Room {
    /// A spawn or a call, kept for those who join later.
    struct Kept {
      int sender;
      std::string bytes;
    };

    int Master() const { return members.front()->number; }

    std::string name, version;
    int capacity = 0;
    WireTable properties;
    bool open = true, visible = true;
    int lastNumber = 0;
    std::vector<Client*> members;  // in the order of joining
    std::set<int> objects;
    std::vector<Kept> kept;
  };

  static bool WithinRate(Client& client);
  static WireTable Describe(const Client& client);
  void Handle(Client& client, RoomMessage message);
  void HandleInRoom(Client& client, Room& room, RoomMessage message);
  void JoinRandom(Client& client, const RoomMessage& request);
  void Create(Client& client, const RoomMessage& request);
  void Join(Client& client, Room& room);
  void Leave(Client& client);
  void Relay(Client& sender, RoomMessage message, bool toSender);
  void Tell(const Client& client, const RoomMessage& message) const;
  void TellRoom(const Room& room, const std::string& bytes, const Client* except,
                bool reliable = true) const;

  Send send;
  std::map<int, Client> clients;
  std::map<std::string, Room> rooms;
};

}  // namespace coachline
