// What a free drive's stunts earn, and the cabin's signal lamps.

#include "drive/cabin_controls.h"
#include "drive/drive_distances.h"
#include "drive/free_roam_score.h"
#include "drive/stunt_meter.h"
#include "engine/audio/audio_source.h"
#include "support/freeroam_test.h"
#include "vehicle/bus_performance.h"
#include "vehicle/lens_flares_array.h"
#include "vehicle/vehicle_controller.h"

namespace coachline {
namespace {

class FreeDriveTest : public FreeroamTest {};

TEST_F(FreeDriveTest, ADriftTopsUpTheNitroAndOnlyALongerOneIsTheBest) {
  keys::BestDrift("010").Set(300);
  StartDrive();
  auto& meter = Drive<StuntMeter>();
  auto& score = Drive<FreeRoamScore>();
  VehicleController& bus = *TheManager::vehicle_controller;
  struct Case {
    float drift, room, granted, best;
  };
  // Half the drift goes into the tank, as far as there is room; a tie is no record.
  for (const auto [drift, room, granted, best] :
       {Case{300, 40, 40, 300}, Case{301, 0, 0, 301}, Case{50, 100, 25, 301}}) {
    bus.NoS = TheManager::maxNosTank - room;
    meter.scoreType = "drift";
    meter.scoreToShow = drift;
    score.bestScoreParent->SetActive(false);
    score.FinishedScore();
    EXPECT_FLOAT_EQ(bus.NoS, TheManager::maxNosTank - room + granted) << drift;
    EXPECT_FLOAT_EQ(keys::BestDrift("010").Get(), best) << drift;
    EXPECT_EQ(score.bestScoreParent->ActiveSelf(), drift == 301) << drift;
    EXPECT_EQ(meter.scoreToShow, 0);
  }
  EXPECT_FLOAT_EQ(Drive<DriveDistances>().driftKM, 0.651f);
}

TEST_F(FreeDriveTest, SignalsLightTheirOwnSideAndTheHazardsBoth) {
  StartDrive();
  auto& cabin = Drive<CabinControls>();
  const AudioSource& tick = *MenuController::Instance->clickAudioSource;
  // The lamps from first to last: left ones at even places, right ones at odd.
  const auto lamps = [] {
    std::string lit;
    for (const auto& lamp : Bus().GetInChildren<LensFlaresArray>()->signalLights->Children()) {
      lit += lamp->ActiveSelf() ? (lamp->SiblingIndex() % 2 == 0 ? 'L' : 'R') : '-';
    }
    return lit.substr(0, 4);
  };
  cabin.SignalLeftButton();
  EXPECT_EQ(lamps(), "L-L-");
  cabin.SignalRightButton();
  EXPECT_EQ(lamps(), "-R-R");
  EXPECT_TRUE(tick.IsPlaying());
  cabin.ParkingLightButton();
  EXPECT_EQ(lamps(), "LRLR");
  EXPECT_FALSE(cabin.signalRight);
  cabin.SignalLeftButton();
  cabin.SignalLeftButton();
  EXPECT_EQ(lamps(), "----");
  EXPECT_FALSE(tick.IsPlaying());
}

}  // namespace
}  // namespace coachline
