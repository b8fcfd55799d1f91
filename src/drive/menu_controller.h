#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/base/color.h"
#include "engine/scene/game_object.h"
#include "engine/ui/fwd.h"

namespace coachline {

class AudioSource;
class EventProperties;
class GamePlayManager;
class VehicleController;

/// The controller of a driving scene. It holds only what several topics share; each topic (cabin
/// controls, camera views, the pause menu, a route...) is a component of its own on the same
/// object, reached through `Topic<T>()` or `Drive<T>()`. See docs/driving.md.
class MenuController : public Component {
 public:
  static inline Ref<MenuController> Instance;
  /// The follow camera's stock field of view, to return to after a boost.
  static inline float defMinFOV = 0;
  static inline float defMaxFOV = 0;

  /// The one topic of this class, added on first use.
  template <class T>
  T& Topic() {
    static Ref<T> topic;
    if (!topic || &topic->Owner() != &Owner()) topic = Owner().Get<T>();
    return topic ? *topic : Owner().Add<T>();
  }

  // Links
  Ref<GamePlayManager> gpm;
  Ref<VehicleController> vehicleController;
  Ref<EventProperties> eventProperties;  // the running offline event; empty in a free drive
  Ref<EventProperties> eventPropertiesOnline;
  Ref<GameObject> checkpointCollider;  // the running event's next checkpoint
  int currentCheckpointNumber = 0;
  Ref<GameObject> eventCargaParkOBJ;   // the running route's parking target
  Ref<GameObject> CargoStationParent;  // the stations, by number
  Ref<GameObject> NavForceTarget;
  RefList<GameObject> RestartZones;

  // Panels that several topics show and hide
  Ref<GameObject> gamePlayParent;  // the whole driving HUD
  Ref<GameObject> topBarParent;
  Ref<GameObject> eventTriggerParent;  // an event's offer; optional
  Ref<GameObject> OnlineLoadingPanel;
  Ref<GameObject> faderpanel, faderstart, faderEvent, flashEventContinue;
  Ref<GameObject> nosParent;
  Ref<GameObject> _tutorialPanel;
  RefList<GameObject> watchAdsPanel;
  RefList<GameObject> CarSwimArea;
  RefList<Touchable> allGamePlayButtons;
  Ref<Label> cashLabel, diamondLabel, pauseCashLabel, pauseDiamondLabel;
  Color gamePlayActiveButtonColors, gamePlayPassiveButtonColors;

  Ref<AudioSource> musicAudioSource, clickAudioSource, effectAudioSource;

  // State of the drive
  bool paused = false;
  // Would make the market hide an event's offer and keep the bus held on closing. An offer leaves
  // the bus free to drive away, so nothing sets it: the market hands back the HUD and the offer.
  bool eventMenu = false;
  bool finished = false;
  bool resetingCar = false;
  bool restartingCar = false;
  float mileMultiplier = 1;
  float defaultCameraFar = 0;
  float defaultRange = 0;  // of the head light
  int startedScore = 0;
  int startedLevelPoint = 0;
  int currentScore = 0;
  int eventLevel = 0;
  int eventLevelNoZero = 1;

  void Awake() override;
  /// The world manager calls this once it has built the bus, as the last step of its own wake,
  void AwakeCall();
  void Start() override;
  /// and this from its own first frame.
  void StartCall();

  /// Lets go of every driving input.
  void ResetCarInputs();
  void SetActiveAllButtons(bool activated);
  /// Refresh the money in the pause menu and in the top bar.
  void UpdateMainLabels();
  void UpdateTopBar();
  void EnableCarSounds(bool enabledSources);
  /// Zeroes the bus's velocities again after one frame.
  void KeepCarSamePlace();
  void PlayClick();

  void TutorialCheck();
  void TutCongratulations();
  void DestroyFader();
  void DisableFaderPanel();
  void StartFreeRoamOnline();

  /// Offers an operation to the world's interactive triggers, which call it by name.
  void Expose(std::string name, std::function<void()> operation);
  /// An unknown name is an error; an empty one does nothing.
  void CallByName(const std::string& name);

 private:
  Sequence HoldStill();
  Sequence EndOnlineWait();
  void BeginOnlineWait();

  std::map<std::string, std::function<void()>> exposed;
};

/// A topic of the running drive; throws outside a driving scene.
template <class T>
T& Drive() {
  return MenuController::Instance->Topic<T>();
}

/// The base of a topic that wants its controller or a share in the start-up.
class DriveTopic : public Component {
 public:
  /// In `MenuController::AwakeCall`: the bus exists.
  virtual void OnAwakeCall() {}
  /// In `MenuController::StartCall`: the world is ready.
  virtual void OnStartCall() {}

 protected:
  MenuController& Menu() const { return *Owner().Get<MenuController>(); }
  template <class T>
  T& Topic() const {
    return Menu().Topic<T>();
  }
};

}  // namespace coachline
