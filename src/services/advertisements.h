#pragma once

#include <array>
#include <functional>

#include "engine/scene/game_object.h"
#include "engine/ui/fwd.h"

namespace coachline {

enum class AdEvent;
enum class AdFormat;

/// What a rewarded advertisement was asked for.
enum class RewardType {
  Reward,
  Double,
  EventCash,
  EventDiamond,
  Nitro,
  DoubleOnline,
  Refuel,
  TrollPass
};
/// Only `Finished` earns the reward.
enum class Result { Displayed, Finished, Skipped, Failed };

const char* NameOf(RewardType type);

/// A scene's share in the rewarded advertisements. The wrapper tells the one whose scene is loaded
/// when an outcome arrives.
class RewardListener {
 public:
  virtual ~RewardListener() = default;
  virtual void OnRewardResult(RewardType type, Result result) = 0;
  /// Shows or hides the buttons that offer one.
  virtual void ShowOffers(bool ready) = 0;
};

/// The game's one door to advertisements. It keeps one of each format loaded, silences the game
/// while one shows, and lives through scene loads.
class Advertisements : public Component {
 public:
  static inline Ref<Advertisements> Instance;
  /// The object with the loaded scene's `RewardListener`.
  static inline Ref<GameObject> sceneListener;

  static bool IsRewardedReady();
  static bool IsInterstitialReady();

  /// `resumeOnline` is called once, when the advertisement has closed or failed.
  void ShowInterstitial(std::function<void()> resumeOnline = {});
  /// Without one ready, `Failed` is reported at once.
  void ShowRewardedAd(RewardType type);
  void LoadInterstitial();
  void LoadRewardedAd();
  static void SetGDPRSettings(bool enabled);

  void Awake() override;
  void Start() override;

 private:
  void Load(AdFormat format);
  void OnLoadOutcome(AdFormat format, bool loaded);
  void OnInterstitialEvent(AdEvent event);
  void OnRewardedEvent(AdEvent event);
  void Route(Result result) const;

  std::array<int, 2> retryAttempts{};  // failed loads in a row, by format
  RewardType rewardType = RewardType::Reward;
  bool rewarded = false;
  std::function<void()> tempOnline;
};

/// The cool-down of the free rewards, on a button that it disables. All share one clock.
class RewardedAdTimer : public Component {
 public:
  static inline float value = 1;  // 1 or more is ready
  static inline double startedTime = 0;

  /// Whether a finished advertisement pays.
  static bool Pays() { return value > 0.9f; }
  static void Restart();

  Ref<Sprite> sprite;  // its fill shows the progress
  Ref<Touchable> button;

  void Update() override;
};

}  // namespace coachline
