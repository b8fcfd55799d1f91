/*
 * Plays the rewarded advertisements in the driving scene, from the offer to the return to the
 * road. `Accept` brings the player to an offer and takes it, `Watch` sits through the
 * advertisement or closes it early, and the test then compares the save and the state of the
 * drive. The save has to be written before `StartDrive`, and the network's failures set before the
 * step that they should affect. Other tests cover the pickup's sign, the retries of failed loads
 * and the callback of an interstitial.
 */
#include "drive/event_start.h"
#include "drive/result_panels.h"
#include "drive/rewarded_boosts.h"
#include "drive/road_services.h"
#include "engine/audio/audio_system.h"
#include "services/ad_network.h"
#include "support/freeroam_test.h"
#include "vehicle/vehicle_controller.h"
#include "world/event_markers.h"
#include "world/event_properties.h"
#include "world/game_play_manager.h"

namespace coachline {
namespace {

enum class Outcome { Finished, Skipped, FailsToShow };

class RewardedAdsTest : public FreeroamTest {
 protected:
  // Static, as is `Network`, so that the lambdas given to `RunUntil` can call it without a
  // capture.
  static RewardedBoosts& Boosts() { return Drive<RewardedBoosts>(); }
  static AdNetwork& Network() { return GetSystem<AdNetwork>(); }

  static EventProperties& Marker(EventRecord record) {
    return GameObject::Create("Marker")
        .AddChild("Descriptor")
        .Add<EventProperties>(std::move(record));
  }

  // Shows the result of an event with a prize of 700, then waits for the panels to finish. `Show`
  // itself does not pay the prize: a skipped advertisement leaves the cash as it was.
  void ShowResult(bool won) {
    MenuController::Instance->eventProperties =
        Marker({.eventType = "TimeTrial", .eventNo = "0", .cashReward = 700});
    Drive<ResultPanels>().Show(won);
    RunFor(8);
  }

  /// Brings the player to an offer, and accepts it.
  void Accept(RewardType type) {
    switch (type) {
      case RewardType::Reward:
        return Boosts().ShowRewardedVideoAdDiamond();
      case RewardType::Double:
        ShowResult(true);
        return Boosts().DoubleCashAD();
      case RewardType::DoubleOnline:
        ShowResult(true);
        return Advertisements::Instance->ShowRewardedAd(type);
      case RewardType::EventCash:
      case RewardType::EventDiamond:
        // The event's number picks the prize: "0" is cash and "1" is a diamond.
        Boosts().ShowAdEvent(Marker(
            {.eventType = "FreeMoney", .eventNo = type == RewardType::EventCash ? "0" : "1"}));
        return Boosts().ShowAdEventOkey();
      case RewardType::Nitro:
        ShowResult(false);
        return Boosts().VideoAdForNitro();
      case RewardType::Refuel:
        return Boosts().ShowRewardedVideoRefuel();
      case RewardType::TrollPass:
        // The toll makes its offer only once it notices the bus, so this waits for the panel
        // before accepting.
        PlaceBus(map.tolls[0].gates[0].Moved(0, -10));
        ASSERT_TRUE(RunUntil([] { return Drive<RoadServices>().TrollPassPanel->Active(); }, 2));
        return Boosts().ShowRewardedTrollPass();
    }
  }

  // Closing after 5.2 seconds counts as finished, and after 1 second as skipped. An advertisement
  // that fails to show leaves nothing to mute or close.
  void Watch(Outcome outcome) {
    if (outcome == Outcome::FailsToShow) return;
    RunFor(outcome == Outcome::Finished ? 5.2f : 1);
    EXPECT_TRUE(GetSystem<AudioSystem>().muted);
    FindObject("HouseAd(Clone)")->Get<HouseAd>()->CloseAd();
  }
};

TEST_F(RewardedAdsTest, EachRewardIsPaidOnceWhenFinishedAndTheDriveAlwaysGoesOn) {
  const struct {
    RewardType type;
    int cash, diamonds;
  } rewards[] = {{RewardType::Reward, 0, 10},      {RewardType::Double, 700, 0},
                 {RewardType::EventCash, 2000, 0}, {RewardType::EventDiamond, 0, 1},
                 {RewardType::Nitro, 0, 0},        {RewardType::DoubleOnline, 700, 0},
                 {RewardType::Refuel, 0, 0},       {RewardType::TrollPass, 0, 0}};
  // Each pass starts a new drive with its own save, so that nothing paid in one is counted in the
  // next.
  for (const auto& [type, cash, diamonds] : rewards) {
    for (const Outcome outcome : {Outcome::Finished, Outcome::Skipped, Outcome::FailsToShow}) {
      SCOPED_TRACE(fmt::format("{}, outcome {}", NameOf(type), static_cast<int>(outcome)));
      keys::Cash.Set(5000);
      keys::Diamond.Set(0);
      StartDrive();
      Network().failsToShow = outcome == Outcome::FailsToShow;
      Accept(type);
      Watch(outcome);
      // Time for the reward to be paid and for the drive to resume.
      RunFor(4);

      const bool finished = outcome == Outcome::Finished;
      // From 5000, a finished Double gives 5700 and a finished EventCash 7000; the other outcomes
      // stay at 5000.
      EXPECT_EQ(keys::Cash.Get(), 5000 + (finished ? cash : 0));
      EXPECT_EQ(keys::Diamond.Get(), finished ? diamonds : 0);
      if (type == RewardType::Nitro) {
        EXPECT_EQ(TheManager::vehicle_controller->useNOS, finished);
      }
      // The toll's panels go whatever the advertisement did.
      if (type == RewardType::TrollPass) {
        EXPECT_FALSE(Drive<RoadServices>().TrollPassPanel->Active());
      }
      // Sound, time, physics and the driving controls are each suspended somewhere along the way,
      // so all are checked, even when nothing was shown.
      EXPECT_FALSE(GetSystem<AudioSystem>().muted);
      EXPECT_EQ(Time::Scale(), 1);
      EXPECT_FALSE(Bus().Get<RigidBody>()->IsKinematic());
      EXPECT_TRUE(MenuController::Instance->gamePlayParent->Active());
    }
  }
}

TEST_F(RewardedAdsTest, APickupsSignRestsWhileItsOfferIsShown) {
  StartDrive();
  Ref<EventProperties> pickup;
  for (const auto& event :
       GamePlayManager::Instance->eventsParent->GetAllInChildren<EventProperties>()) {
    // Takes the first such event and ignores the rest.
    if (event->eventType == "FreeMoney" && !pickup) pickup = event;
  }
  ASSERT_TRUE(pickup);
  const Ref<GameObject> sign = pickup->Owner().Get<EventIconSpawner>()->go;
  ASSERT_TRUE(sign && sign->ActiveSelf());
  const Vec3 at = pickup->Owner().Position();
  PlaceBus(MapPose{at, 0});
  ASSERT_TRUE(RunUntil([] { return Boosts().adEventTimerParent->ActiveSelf(); }, 2));
  EXPECT_FALSE(sign->ActiveSelf()) << "it would hang behind the offer's title";
  // 40 away is out of the pickup's reach, which withdraws the offer and brings the sign back.
  PlaceBus(MapPose{at + Vec3(40, 0, 0), 0});
  ASSERT_TRUE(RunUntil([] { return !Boosts().adEventTimerParent->ActiveSelf(); }, 2));
  EXPECT_TRUE(sign->ActiveSelf());
}

TEST_F(RewardedAdsTest, FailedLoadsAreRetriedEverMoreSlowlyAndHideTheOffers) {
  Network().failsToLoad = true;
  StartDrive();
  // The waits double, so the retries fall at about 2, 6 and 14 seconds. At 15 all have failed, and
  // the next is due at 30.
  RunFor(2 + 4 + 8 + 1);
  EXPECT_FALSE(MenuController::Instance->watchAdsPanel.at(0)->ActiveSelf());
  Network().failsToLoad = false;
  RunFor(14);
  // Loading would work by now, but at 29 seconds the fourth retry has not come; two more seconds
  // take it past 30.
  EXPECT_FALSE(Advertisements::IsRewardedReady());
  RunFor(2);
  EXPECT_TRUE(MenuController::Instance->watchAdsPanel.at(0)->ActiveSelf());
}

TEST_F(RewardedAdsTest, AnOnlineStartResumesOnceAfterItsAdvertisement) {
  StartDrive();
  int resumed = 0;
  Advertisements::Instance->ShowInterstitial([&] { ++resumed; });
  // Set while the advertisement is already up, so that only the loads after it fail. Those
  // failures must not run the callback a second time.
  Network().failsToLoad = true;
  Watch(Outcome::Skipped);
  RunFor(8);
  EXPECT_EQ(resumed, 1);
}

}  // namespace
}  // namespace coachline
