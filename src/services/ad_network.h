#pragma once

#include <array>
#include <deque>
#include <functional>

#include "engine/scene/game_object.h"
#include "engine/scene/system.h"
#include "engine/ui/fwd.h"

namespace coachline {

enum class AdFormat { Interstitial, Rewarded };
enum class AdEvent { Loaded, LoadFailed, DisplayFailed, Displayed, Rewarded, Hidden };

/// The source of advertisements: our own house cards. What it reports arrives at the start of the
/// next tick, in order.
class AdNetwork : public System {
 public:
  using Listener = std::function<void(AdFormat, AdEvent)>;

  /// Calls `initialized` when it can be used. Nothing is reported once `owner` has gone.
  void Start(Component& owner, std::function<void()> initialized, Listener onEvent);
  void Load(AdFormat format);
  bool IsReady(AdFormat format) const { return ready[static_cast<size_t>(format)]; }
  /// Uses the load up. Reports `DisplayFailed`, or `Displayed`, any `Rewarded` and `Hidden`.
  void Show(AdFormat format);

  void BeginTick() override;

  // For trying the game out without advertisements.
  bool failsToLoad = false;
  bool failsToShow = false;

 private:
  void Report(AdFormat format, AdEvent event);

  Ref<Component> subscriber;
  Listener listener;
  std::deque<std::function<void()>> pending;
  std::array<bool, 2> ready{};
};

/// A house card on the screen. It counts down in real time while an offline game stands still.
class HouseAd : public Component {
 public:
  static constexpr const char* kTemplate = "Services/HouseAd";

  Ref<Label> countdownLabel;
  Ref<ProgressBar> progress;
  Ref<GameObject> finishedParent;  // shown once it has been watched through
  std::function<void(bool watchedThrough)> onClosed;

  void CloseAd();
  void Awake() override;
  void Update() override;

 private:
  float watched = 0;  // s
  float timeScaleBefore = 1;
};

}  // namespace coachline
