#pragma once

#include "core/the_manager.h"
#include "engine/scene/component.h"

namespace coachline {

struct RoomMember;
struct RoomMessage;

/// Runs one online game: finds or makes a room, waits for its players, starts the event and fills
/// the empty seats with bots. It lives across scenes.
class OnlineManager : public Component {
 public:
  static inline Ref<OnlineManager> Instance;
  /// Each player gets a room of their own with three bots. Only the scripted player clears this.
  static inline bool onlyBot = true;
  /// The live manager, made if there is none.
  static OnlineManager& Get();

  void StartGame(EventTypeOnline type);
  void StartGameAfterAds();
  /// Ends the online game from any state and, outside the garage, returns there.
  void CancelMultiplayer();
  void MainGarageLoaded() { CancelMultiplayer(); }
  void DestroyOnlineGO() const;
  /// Every driving scene calls this first, online or not.
  void FreeroamLoaded();

  static std::string RandomRoomName(int length);
  /// Null if that user is not in the room.
  static const RoomMember* GetPlayer(const std::string& userId);
  /// Not counting this player.
  static int GetPlayerCount();
  static const std::vector<RoomMember>& GetPlayersInTheRoom();

  bool gameStarted = false;
  EventTypeOnline eventTypeOnline = EventTypeOnline::FreeRoam;
  int eventLevel = 0, eventInherit = 0;

 private:
  void Hear(const RoomMessage& message);
  void CreateRoom();
  void OnJoinedRoom();
  void OnPlayerLeft(const RoomMessage& message);
  void StartIfAllReady();
  void SelectEvent();
  void RPCEventSelect();
  void RPCStartGame();
  Sequence WaitingVehicleAI();
  Sequence CheckSeats(float waitTime);
  Sequence UICarCounter() const;

  /// An online game is wanted.
  bool connectServer = false;
  bool isTimeEnd = false;
  bool eventSelected = false, matchStarted = false;
  int maxWaitTime = 0;  // s
};

}  // namespace coachline
