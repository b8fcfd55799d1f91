/*
 * Keeps an advertisement of each format loaded, shows them on request and tells the loaded scene
 * what came of the rewarded ones. The network's events come back through the listener set in
 * Start: load outcomes go first to OnLoadOutcome, which plans a retry, and then each event goes to
 * the handler of its format. Both handlers load the next advertisement when one has closed or
 * failed to show, and that Load also turns the sound back on.
 */
#include "services/advertisements.h"

#include "core/save_keys.h"
#include "core/the_manager.h"
#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "services/ad_network.h"
#include "services/game_analytics.h"

namespace coachline {
namespace {

constexpr int kLongestRetryPower = 6;
constexpr float kCooldownSeconds = 80;

AdNetwork& Network() { return GetSystem<AdNetwork>(); }
void SetMuted(bool muted) { GetSystem<AudioSystem>().muted = muted; }

template <class Call>
void TellScene(Call call) {
  if (Advertisements::sceneListener) Advertisements::sceneListener->Notify<RewardListener>(call);
}

}  // namespace

const char* NameOf(RewardType type) {
  // Indexed by RewardType, so the names must stay in the order of its values.
  static constexpr const char* kNames[] = {"Reward", "Double",       "EventCash", "EventDiamond",
                                           "Nitro",  "DoubleOnline", "Refuel",    "TrollPass"};
  return kNames[static_cast<size_t>(type)];
}

bool Advertisements::IsRewardedReady() { return Instance && Network().IsReady(AdFormat::Rewarded); }
bool Advertisements::IsInterstitialReady() {
  return Instance && Network().IsReady(AdFormat::Interstitial);
}

void Advertisements::Awake() {
  Instance = this;
  KeepAcrossScenes(Owner());
}

void Advertisements::Start() {
  Network().Start(
      *this,
      [this] {
        LoadInterstitial();
        LoadRewardedAd();
      },
      [this](AdFormat format, AdEvent event) {
        if (event == AdEvent::Loaded || event == AdEvent::LoadFailed)
          OnLoadOutcome(format, event == AdEvent::Loaded);
        format == AdFormat::Rewarded ? OnRewardedEvent(event) : OnInterstitialEvent(event);
      });
}

void Advertisements::LoadInterstitial() { Load(AdFormat::Interstitial); }
void Advertisements::LoadRewardedAd() { Load(AdFormat::Rewarded); }

void Advertisements::Load(AdFormat format) {
  SetMuted(false);
  Network().Load(format);
}

void Advertisements::OnLoadOutcome(AdFormat format, bool loaded) {
  int& attempts = retryAttempts[static_cast<size_t>(format)];
  attempts = loaded ? 0 : attempts + 1;
  LogDebug("{} {}", format == AdFormat::Rewarded ? "Rewarded ad" : "Interstitial",
           loaded ? "loaded" : "failed to load");
  // The delay doubles with each failure in a row: 2 after the first, 4 after the second, and 64
  // from the sixth on.
  if (!loaded)
    Invoke(static_cast<float>(1 << std::min(attempts, kLongestRetryPower)),
           [this, format] { Load(format); });
}

void Advertisements::ShowInterstitial(std::function<void()> resumeOnline) {
  tempOnline = std::move(resumeOnline);
  rewarded = false;
  if (!IsInterstitialReady()) return LogDebug("Ad not ready");
  Network().Show(AdFormat::Interstitial);
  // Show only queues its reports, so even a DisplayFailed arrives after this line and can bring
  // the sound back.
  SetMuted(true);
  GameAnalytics::InterstitialShow();
}

void Advertisements::OnInterstitialEvent(AdEvent event) {
  const bool over = event == AdEvent::Hidden || event == AdEvent::DisplayFailed;
  if (over) LoadInterstitial();
  // The callback is taken out before it runs, so it runs once and may itself pass a new one to
  // ShowInterstitial. LoadFailed counts too, because a callback given while nothing was ready is
  // still held.
  if (tempOnline && (over || event == AdEvent::LoadFailed)) std::exchange(tempOnline, {})();
}

void Advertisements::ShowRewardedAd(RewardType type) {
  rewardType = type;
  rewarded = false;
  // Returns before muting, since nothing was shown whose end would bring the sound back.
  if (!IsRewardedReady()) return Route(Result::Failed);
  SetMuted(true);
  GameAnalytics::RewardedShow(NameOf(type));
  Network().Show(AdFormat::Rewarded);
}

void Advertisements::OnRewardedEvent(AdEvent event) {
  switch (event) {
    case AdEvent::Loaded:
    case AdEvent::LoadFailed:
      return TellScene(
          [event](RewardListener& scene) { scene.ShowOffers(event == AdEvent::Loaded); });
    case AdEvent::Displayed:
      return Route(Result::Displayed);
    case AdEvent::Rewarded:
      TheManager::noAdTime = 0;
      // The network reports Rewarded before Hidden, so this flag keeps an advertisement watched
      // through from being reported as Skipped as well.
      rewarded = true;
      return Route(Result::Finished);
    case AdEvent::Hidden:
      LoadRewardedAd();
      if (!rewarded) Route(Result::Skipped);
      return;
    case AdEvent::DisplayFailed:
      Route(Result::Failed);
      return LoadRewardedAd();
  }
}

void Advertisements::Route(Result result) const {
  TellScene([&](RewardListener& scene) { scene.OnRewardResult(rewardType, result); });
}

void Advertisements::SetGDPRSettings(bool /*enabled*/) { keys::GDPR.Set(1); }

void RewardedAdTimer::Restart() {
  value = 0;
  startedTime = Time::Now();
}

void RewardedAdTimer::Update() {
  // 20 s after Restart the value is 20 / 80 = 0.25. The button opens at 1, after 80 s, while
  // Pays() already holds above 0.9, after 72 s.
  if (value < 1) value = static_cast<float>(Time::Now() - startedTime) / kCooldownSeconds;
  if (sprite) sprite->SetFill(Clamp01(value));
  if (button) button->interactable = value >= 1;
}

}  // namespace coachline
