/*
 * Passes button and panel events to the analytics log, writes debug lines for the named game
 * events, and counts the minutes spent in the "Freeroam" scene. The event methods are static and
 * need no instance, while the counter lives in the one instance that survives scene loads. Its
 * Update notices a new scene by the loss of a marker object and restarts the count if the scene is
 * "Freeroam". The flag freeroamActivate keeps the counting loop going, and clearing it lets the
 * loop run out.
 */
#include "services/game_analytics.h"

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scenes.h"
#include "services/analytics_log.h"

namespace coachline {
namespace {

constexpr int kMinuteSeconds = 60;
constexpr int kSessionTimeoutMinutes = 30;

}  // namespace

void GameAnalytics::Clicked(Text buttonName) {
  GetSystem<AnalyticsLog>().Record("Clicked", "Button", buttonName);
}

void GameAnalytics::Showed(Text panelName) {
  GetSystem<AnalyticsLog>().Record("Showed", "Panel", panelName);
}

void GameAnalytics::InitializeCloud() {
  AnalyticsLog& log = GetSystem<AnalyticsLog>();
  LogDebug("Enabling data collection.");
  log.collecting = true;
  LogDebug("Set user properties.");
  log.userProperties["signUpMethod"] = "Store";
  log.userId = "user_510";
  // 30 * 60 gives 1800 seconds.
  log.sessionTimeoutSeconds = kSessionTimeoutMinutes * kMinuteSeconds;
}

void GameAnalytics::EventStarted(Text eventType, Text eventNo) {
  LogDebug("Analytics EventStarted eventType:{} eventNo:{}", eventType, eventNo);
}

// The unnamed flag is accepted but not written, so both outcomes give the same line.
void GameAnalytics::EventCompleted(Text eventType, Text eventNo, bool) {
  LogDebug("Analytics EventCompleted eventType:{} eventNo:{}", eventType, eventNo);
}

void GameAnalytics::EventCompletedOnline(Text eventType, Text eventNo, bool) {
  LogDebug("Analytics eventCompletedOnline eventType:{} eventNo:{}", eventType, eventNo);
}

void GameAnalytics::EventFailed(Text eventType, Text eventNo, Text checkPoint) {
  LogDebug("Analytics EventFailed eventType:{} eventNo:{} checkPoint:{}", eventType, eventNo,
           checkPoint);
}

void GameAnalytics::InterstitialRequest(Text where) {
  LogDebug("Analytics InterstitialRequest where:{}", where);
}

void GameAnalytics::InterstitialShow() { LogDebug("Analytics InterstitialShow"); }

void GameAnalytics::RewardedRequest(Text where, Text) {
  LogDebug("Analytics AdvertisementRequest where:{}", where);
}

void GameAnalytics::RewardedShow(Text rewardType) {
  LogDebug("Analytics RewardedShow rewardType:{}", rewardType);
}

void GameAnalytics::FreeroamExit(Text where) {
  LogDebug("Analytics FreeroamExit where:{}", where);
  // Being static, this can be called before an instance is awake, when there is no counter to
  // stop.
  if (Instance) Instance->freeroamActivate = false;
}

void GameAnalytics::MoreGames() { LogDebug("Analytics MoreGames"); }

int GameAnalytics::GetFreeroamTime() {
  freeroamActivate = false;
  // The timer moves in steps of 60, so 180 gives 3, and a minute still running is not in it yet.
  return freeroamTimer / kMinuteSeconds;
}

void GameAnalytics::Awake() {
  // A second copy, as from a scene loaded again, removes its own object and leaves the first with
  // its timer.
  if (Instance) return DestroyImmediate(Owner());
  Instance = this;
  KeepAcrossScenes(Owner());
}

void GameAnalytics::Update() {
  if (sceneMarker) return;
  // Made before the load is handled, so that the next tick finds a marker and doesn't report the
  // same scene twice.
  sceneMarker = GameObject::Create("AnalyticsSceneMarker");
  OnSceneLoaded();
}

void GameAnalytics::OnSceneLoaded() {
  LogDebug("OnSceneLoaded: {}", Scenes::Current());
  if (Scenes::Current() != "Freeroam") return;
  freeroamTimer = 0;
  freeroamActivate = true;
  // An earlier loop may still be waiting out its minute. Left alone, it would find the flag set
  // again, and two loops would add to one timer.
  minuteCounter.Stop();
  minuteCounter = StartSequence(CountMinutes());
}

Sequence GameAnalytics::CountMinutes() {
  // The flag is read between waits, not during them.
  while (freeroamActivate) {
    co_await RealSeconds(kMinuteSeconds);
    freeroamTimer += kMinuteSeconds;
  }
}

}  // namespace coachline
