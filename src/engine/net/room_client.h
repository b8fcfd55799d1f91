#pragma once

#include <deque>
#include <future>
#include <memory>

#include "engine/net/wire.h"

namespace coachline {

class UdpHost;

/// A player in a room.
struct RoomMember {
  /// Rises in the order of joining.
  int number = 0;
  std::string userId;
  WireTable properties;
};

/// One player's connection to the room service. Requests return at once; what the server says comes
/// from `Next`, and has changed this client's view of the room by then.
class RoomClient {
 public:
  RoomClient();
  ~RoomClient();

  /// `Welcome` follows. Only clients of equal `version` meet. `from` picks one of this machine's
  /// addresses to connect from.
  void Connect(const std::string& host, int port, std::string version, std::string from = "");
  void Disconnect();

  void JoinLobby() { Send({RoomOp::JoinLobby}); }
  void LeaveLobby() { Send({RoomOp::LeaveLobby}); }
  /// `RoomJoined` or `JoinFailed` follows.
  void JoinRandom(WireTable filter, int capacity);
  /// `RoomJoined` or `CreateFailed` follows.
  void CreateRoom(std::string name, int capacity, WireTable properties);
  void LeaveRoom();
  /// For the master only.
  void SetAccess(bool open, bool visible);
  /// Kept across connections, and told to the room.
  void SetProperty(const std::string& key, WireValue value);

  enum class To { All, Others };
  /// Reliable, and kept for those who join later.
  void Call(int object, std::string name, To to, WireTable argument = {});
  /// Returns the new object's number.
  int Spawn(std::string templatePath, const Pose& pose);
  void SendState(int object, WireList values);

  std::optional<RoomMessage> Next();
  /// Waits until everything asked so far has been answered, or the server seems to be gone.
  void AwaitReplies();

  bool InRoom() const { return !members.empty(); }
  bool IsMaster() const { return InRoom() && master == number; }
  int Number() const { return number; }
  const std::string& UserId() const { return userId; }
  /// In the order of joining.
  const std::vector<RoomMember>& Members() const { return members; }
  const WireTable& RoomProperties() const { return roomProperties; }

 private:
  void Send(const RoomMessage& message);
  /// False if nothing happened in that time.
  bool Pump(int waitMilliseconds);
  void Apply(const RoomMessage& message);

  std::future<std::unique_ptr<UdpHost>> opening;
  std::vector<std::future<std::unique_ptr<UdpHost>>> abandoned;
  std::unique_ptr<UdpHost> link;
  int server = 0;  // 0 until connected
  bool unanswered = false;
  std::deque<RoomMessage> inbox;

  std::string version, userId;
  WireTable ownProperties, roomProperties;
  std::vector<RoomMember> members;
  int number = 0, master = 0, spawned = 0;
};

}  // namespace coachline
