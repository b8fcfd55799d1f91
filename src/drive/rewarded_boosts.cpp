/*
 * Requests rewarded videos and grants what they were watched for. A request carries a
 * `RewardType`, and `OnRewardResult` uses the type that comes back to choose the handler. Rewards
 * are granted only for `Finished`, but several handlers also have to tidy up after other outcomes,
 * such as closing panels or setting the bus free. When no video is ready, double cash and nitro
 * show an error panel, while fuel and tolls fall back to `RoadServices`.
 */
#include "drive/rewarded_boosts.h"

#include "core/save_keys.h"
#include "core/show_tools.h"
#include "core/the_manager.h"
#include "core/widget_tweens.h"
#include "drive/dashboard.h"
#include "drive/drive_market.h"
#include "drive/event_exits.h"
#include "drive/event_start.h"
#include "drive/result_panels.h"
#include "drive/road_services.h"
#include "engine/base/format.h"
#include "engine/device/device.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"
#include "engine/storage/settings.h"
#include "engine/ui/label.h"
#include "services/game_analytics.h"
#include "traffic/guidance/nav_controller.h"
#include "vehicle/bus_assembly.h"
#include "vehicle/vehicle_controller.h"
#include "world/event_markers.h"
#include "world/event_properties.h"
#include "world/event_status.h"
#include "world/toll_pass.h"

namespace coachline {
namespace {

constexpr int kFreeDiamonds = 10;
constexpr float kOfferSeconds = 7;
constexpr float kCountUpSeconds = 2;
constexpr float kGiftedNitroTank = 200;

void Request(std::string_view place, RewardType type) {
  GameAnalytics::RewardedRequest(place, NameOf(type));
  Advertisements::Instance->ShowRewardedAd(type);
}

/// Grows with the share of the challenges that is completed.
int MarkerCash() {
  const float completed =
      EventStatus::Instance ? EventStatus::Instance->totalEventCompletedPercentage : 0;
  int cash = 2000;
  // Each band reached adds 2,000 to the first 2,000. A share of 0.45 passes two bands and gives
  // 6,000; the range is 2,000 to 10,000.
  for (const float band : {0.2f, 0.4f, 0.6f, 0.8f}) cash += completed >= band ? 2000 : 0;
  return cash;
}

void ShowCashOrDiamond(Label& cash, Label& diamond, bool isCash) {
  cash.text = FormatNumber(MarkerCash(), "n0");
  cash.Owner().SetActive(isCash);
  diamond.Owner().SetActive(!isCash);
}

}  // namespace

void RewardedBoosts::Start() {
  Advertisements::sceneListener = Owner();
  ShowOffers(RewardedReady());
  // The flag is kept in `TheManager`, not in this topic, so the button stays hidden when the topic
  // starts again with the flag still set.
  rewardedVideoGameplayButtonObject->SetActive(!TheManager::rewardedGameplayWatched &&
                                               !TheManager::onlineMode);
}

void RewardedBoosts::ShowOffers(bool ready) { ShowAll(Menu().watchAdsPanel, ready); }

void RewardedBoosts::OnRewardResult(RewardType type, Result result) {
  // This is not an outcome yet. Passed on, it would count as a refusal, since the handlers treat
  // everything but `Finished` as one.
  if (result == Result::Displayed) return;
  switch (type) {
    case RewardType::Reward:
      return HandleShowResult(result);
    case RewardType::Double:
    case RewardType::DoubleOnline:
      return HandleShowResultDoubleCash(result);
    case RewardType::EventCash:
    case RewardType::EventDiamond:
      return ShowAdEventCompleted(result, type);
    case RewardType::Nitro:
      return HandleVideoAdForNitro(result);
    case RewardType::Refuel:
    case RewardType::TrollPass:
      return HandleVideoAdForRoadService(result, type);
  }
}

void RewardedBoosts::ShowRewardedVideoPause() {
  GameAnalytics::Clicked("PauseRewarded");
  ShowRewardedVideoAdDiamond();
  Menu().UpdateMainLabels();
}

void RewardedBoosts::ShowRewardedVideoAdDiamond() {
  GameAnalytics::Clicked("AskRewardedDiamondYes");
  Request("menuControllerShowRewardedDiamond", RewardType::Reward);
  askRewardedParent->SetActive(false);
}

void RewardedBoosts::AskRewarded() const {
  if (RewardedReady()) askRewardedParent->SetActive(true);
}

void RewardedBoosts::ShowInGameAD() {
  adTimerParent->SetActive(true);
  // An unanswered offer closes itself after seven seconds. The handle is kept so that `EndAdTimer`
  // can cancel the call when the offer ends sooner.
  adCo = Invoke(kOfferSeconds, [this] {
    EndAdTimer();
    TheManager::noAdTime = 0;
  });
}

void RewardedBoosts::EndAdTimer() {
  adTimerParent->SetActive(false);
  adCo.Cancel();
}

void RewardedBoosts::ShowRewardedVideoTimer() {
  GameAnalytics::Clicked("AdTimerRewardedYes");
  ShowRewardedVideoAd();
}

void RewardedBoosts::ShowRewardedVideoAd() {
  ShowAll({askRewardedParent, adTimerParent}, false);
  TheManager::noAdTime = 0;
  Request("menuControllerShowRewarded", RewardType::Reward);
}

void RewardedBoosts::CloseAdTimer() {
  GameAnalytics::Clicked("AdTimerRewardedNo");
  GameAnalytics::InterstitialRequest("menuControllerCloseAdTimer");
  // `noAdTime` goes back to 0 only when an interstitial is really shown; the offer closes either
  // way.
  if (Advertisements::IsInterstitialReady()) {
    Advertisements::Instance->ShowInterstitial();
    TheManager::noAdTime = 0;
  }
  EndAdTimer();
}

void RewardedBoosts::HandleShowResult(Result result) {
  if (result != Result::Finished) return;
  // The diamonds depend on the timer, but the rest of the method runs for any finished video,
  // whether it paid or not.
  if (RewardedAdTimer::Pays()) {
    keys::Diamond.Add(kFreeDiamonds);
    rewardAdSuccessParent->SetActive(true);
  }
  EndAdTimer();
  // A video watched away from the drive's screen restarts the timer. One watched during the drive
  // uses up the gameplay button instead, in `NoteWatched`.
  if (!Menu().gamePlayParent->ActiveSelf()) RewardedAdTimer::Restart();
  NoteWatched();
}

void RewardedBoosts::NoteWatched() {
  if (Menu().gamePlayParent->ActiveSelf()) {
    rewardedVideoGameplayButtonObject->SetActive(false);
    TheManager::rewardedGameplayWatched = true;
  }
  Menu().UpdateMainLabels();
}

void RewardedBoosts::DoubleCashAD() {
  // Checked before anything is hidden, so the offer stays on the panel when no video is ready.
  if (!RewardedReady()) return internetOrAdErrorPanel->SetActive(true);
  Topic<ResultPanels>().doubleCashButtonParent->SetActive(false);
  TheManager::noAdTime = 0;
  if (TheManager::onlineMode) {
    Request("menuControllerDoubleCashOnline", RewardType::DoubleOnline);
  } else {
    Request("menuControllerDoubleCash", RewardType::Double);
  }
}

void RewardedBoosts::HandleShowResultDoubleCash(Result result) {
  ResultPanels& panels = Topic<ResultPanels>();
  // The result can arrive after the panel has been closed; it is then dropped, as there is nothing
  // left to update or continue from.
  if (!panels.IsShown()) return;
  // Done for every outcome, because online nothing else follows a refused video and the player
  // still needs a way on.
  panels.ShowRacingContinue();
  const EventRecord& event = Topic<EventStart>().Current();
  if (result != Result::Finished) {
    if (!TheManager::onlineMode) Topic<EventExits>().FinishedContinue();
  } else if (event.eventType != "JumpX") {
    // Saved before the count-up starts, so stopping the animation loses no cash.
    keys::Cash.Add(event.cashReward);
    NoteWatched();
    countUp = StartSequence(DoubleCashCo());
  }
}

Sequence RewardedBoosts::DoubleCashCo() {
  ResultPanels& panels = Topic<ResultPanels>();
  // The saved cash already holds both payments, so the balance is worked out backwards. With a
  // reward of 1,000 and 7,000 saved, a share of 0 shows 1,000 and 6,000, a half shows 1,500 and
  // 6,500, and 1 shows 2,000 and 7,000.
  const auto show = [&panels](double share) {
    panels.finishedCashLabel->text = FormatNumber(panels.totalReward * (1 + share), "n0");
    panels.totalCashLabel->text =
        FormatNumber(keys::Cash.Get() - panels.totalReward * (1 - share), "n0");
  };
  TheManager::ScaleTweener(panels.finishedCashPivot);
  for (float share = 0; share < 1; share += Time::RealDelta() / kCountUpSeconds) {
    show(share);
    co_await NextTick();
  }
  // The loop ends without showing a share of 1, so the final amounts are written here.
  show(1);
  if (!TheManager::onlineMode) Topic<EventExits>().FinishedContinue();
}

void RewardedBoosts::OnResultsClosed() {
  // Left running offline, the count-up would call `FinishedContinue` for a panel that is already
  // closed.
  countUp.Stop();
  internetOrAdErrorPanel->SetActive(false);
}

void RewardedBoosts::VideoAdForNitro() {
  if (!RewardedReady()) return internetOrAdErrorPanel->SetActive(true);
  Request("menuControllerNitroVideo", RewardType::Nitro);
}

void RewardedBoosts::HandleVideoAdForNitro(Result result) {
  // Anything but a finished video leaves the event; a finished one retries it first and then gives
  // the nitro.
  if (result != Result::Finished) return Topic<EventExits>().LeaveButton();
  Topic<EventExits>().RetryButton(false);
  GiveNosAdSuccess();
}

void RewardedBoosts::GiveNosAdSuccess() const {
  // The gift is for a bus at nitro level 0; one with a level of its own keeps its tank as it is.
  if (TheManager::currentNitroLevel != 0) return;
  Menu().nosParent->SetActive(true);
  Menu().vehicleController->useNOS = true;
  // The new size is set before the refill, so that the refill can work with it.
  TheManager::maxNosTank = kGiftedNitroTank;
  TheManager::RefillNOSTank();
  Topic<Dashboard>().ShowNitroTanks();
}

// The pickup's floating sign stands right behind the panel's title, so it rests meanwhile.
void RewardedBoosts::ShowAdEvent(EventProperties& event) {
  adEventTemp = event;
  adEventTimerParent->SetActive(true);
  ShowCashOrDiamond(*offeredCash, *offeredDiamond, event.eventNo == "0");
  ShowPickupSign(false);
}

void RewardedBoosts::ShowAdEventClose() const {
  adEventTimerParent->SetActive(false);
  ShowPickupSign(true);
}

void RewardedBoosts::ShowPickupSign(bool shown) const {
  // There may be no marker held, and a marker may have no sign of its own; either way there is
  // nothing to switch.
  if (!adEventTemp) return;
  const auto spawner = adEventTemp->Owner().Get<EventIconSpawner>();
  if (spawner && spawner->go) spawner->go->SetActive(shown);
}

void RewardedBoosts::ShowAdEventOkey() {
  GameAnalytics::Clicked("AdEventTimerRewardedYes");
  if (!adEventTemp) return;
  // The marker goes as soon as the offer is accepted, whether or not the video is then watched to
  // the end.
  adEventTemp->Owner().Parent()->SetActive(false);
  // A hidden marker reports no exit, so nothing else would let go of it.
  if (Menu().eventProperties == adEventTemp) Topic<EventStart>().RestoreDescriptor();
  const std::string& kind = adEventTemp->eventNo;
  // "0" stands for cash and "1" for a diamond. Any other number has no reward here, so no video is
  // requested.
  if (kind != "0" && kind != "1") return;
  Request("menuControllerShowAdEventOkey",
          kind == "0" ? RewardType::EventCash : RewardType::EventDiamond);
}

void RewardedBoosts::ShowAdEventCompleted(Result result, RewardType type) const {
  // The panel closes for every outcome; only the grant below depends on a finished video.
  ShowAdEventClose();
  if (result != Result::Finished) return;
  const bool isCash = type == RewardType::EventCash;
  isCash ? keys::Cash.Add(MarkerCash()) : keys::Diamond.Add(1);
  // The label works the amount out afresh, and it matches the grant because both use the same
  // share of completed challenges.
  ShowCashOrDiamond(*grantedCash, *grantedDiamond, isCash);
  adEventSuccessParent->SetActive(true);
}

void RewardedBoosts::ShowRewardedVideoRefuel() {
  Topic<RoadServices>().HideRefuelPanel();
  NavController::Instance->setNav(false);
  // Without a video the refuelling is handed to `RefuelCash`, so the request does not end in an
  // error panel.
  RewardedReady() ? Request("Refuel", RewardType::Refuel) : Topic<RoadServices>().RefuelCash();
}

void RewardedBoosts::ShowRewardedTrollPass() {
  GameAnalytics::Clicked("AskTrollPassRewarded");
  NavController::Instance->setNav(false);
  RewardedReady() ? Request("TrollPass", RewardType::TrollPass) : Topic<RoadServices>().TollPass();
}

void RewardedBoosts::HandleVideoAdForRoadService(Result result, RewardType type) {
  RoadServices& services = Topic<RoadServices>();
  const bool finished = result == Result::Finished;
  // The bus and the drive's screen are released before the outcome is looked at, or a video broken
  // off would leave the bus unable to move.
  Menu().vehicleController->Body().SetKinematic(false);
  Menu().gamePlayParent->SetActive(true);
  if (type == RewardType::Refuel) {
    services.HideRefuelPanel();
    if (finished) services.GasolineFill();
  } else {
    // The toll's panels close in any case, but only a finished video opens the toll.
    ShowTrollPassClose();
    if (finished) {
      services.TrollPassTrigger->Get<TollPass>()->OpenToll(
          true, services.TrollPassReserverControl->isReverse, false);
    }
  }
}

// Whatever the advertisement's outcome: the toll's panels go and the bus is free again.
void RewardedBoosts::ShowTrollPassClose() {
  const RoadServices& services = Topic<RoadServices>();
  Menu().gamePlayParent->SetActive(true);
  ShowAll({services.TrollPassPanel, services.TrollPassGoldPanel}, false);
  Menu().vehicleController->Body().SetKinematic(false);
}

void RewardedBoosts::OpenMarket() { Topic<DriveMarket>().OpenMarket(); }

void RewardedBoosts::OpenOtherGame(std::string_view setting) {
  GameAnalytics::MoreGames();
  // Callers pass the name of a setting, not an address; the address is looked up in the current
  // settings at the moment of the click.
  TheDevice().OpenUrl(Settings::Current().Get(setting));
}

}  // namespace coachline
