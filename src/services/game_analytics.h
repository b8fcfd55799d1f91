#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace coachline {

enum class EventTypeOnline;

/// The game's one door to analytics. Only `Clicked` and `Showed` are recorded; the named game
/// events write a diagnostic line. The first facade to wake lives on through scene loads.
class GameAnalytics : public Component {
 public:
  using Text = std::string_view;

  static inline Ref<GameAnalytics> Instance;

  static void Clicked(Text buttonName);
  static void Showed(Text panelName);
  /// Applies the start-up settings.
  static void InitializeCloud();

  static void EventStarted(Text eventType, Text eventNo);
  static void EventCompleted(Text eventType, Text eventNo, bool succes);
  static void EventCompletedOnline(Text eventType, Text eventNo, bool succes);
  static void EventFailed(Text eventType, Text eventNo, Text checkPoint);
  static void InterstitialRequest(Text where);
  static void InterstitialShow();
  static void RewardedRequest(Text where, Text rewardType);
  static void RewardedShow(Text rewardType);
  /// Also stops the minute counter.
  static void FreeroamExit(Text where);
  static void MoreGames();

  // The steps of matchmaking are told to the facade, which keeps nothing of them.
  static void CancelMultiplayer(Text /*where*/) {}
  static void RealPlayer(int /*count*/, bool /*timeEnd*/) {}
  static void JoinedRoom(EventTypeOnline, int /*eventLevel*/, int /*eventInherit*/) {}
  static void JoinRoomFailed(EventTypeOnline, int /*eventLevel*/, int /*eventInherit*/) {}
  static void CountOfPlayers(int /*count*/) {}

  /// Stops the counter, and gives the whole minutes spent in the driving scene.
  int GetFreeroamTime();

  void Awake() override;
  void Update() override;

  int freeroamTimer = 0;  ///< Seconds, in steps of a minute.
  bool freeroamActivate = false;

 private:
  void OnSceneLoaded();
  Sequence CountMinutes();

  Ref<GameObject> sceneMarker;  ///< Dies with each scene, which is how a load is noticed.
  SequenceHandle minuteCounter;
};

}  // namespace coachline
