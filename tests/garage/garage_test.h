#pragma once

#include "core/save_keys.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "garage/bus_buying.h"
#include "garage/bus_lists.h"
#include "garage/garage_back.h"
#include "support/game_test.h"

namespace coachline {

/// A test in the garage of a player whose company exists.
class GarageTest : public GameTest {
 protected:
  GarageTest() {
    for (const IntKey& done :
         {keys::PrivacyPolicyAccept, keys::CompanyCreate, keys::CreateAvatar,
          keys::CompletedTutorialGarage, keys::CompletedTutorialGamePlay, keys::DayReward(0)}) {
      done.Set(1);
    }
    keys::DayReward(0).Set(1);
    keys::FirstOpened.Set(2);
    game.Boot();
    RunUntil([] { return Scenes::Current() == "MainGarage"; });
  }

  void Revisit() {
    Scenes::Load("MainGarage");
    RunFor(0.1f);
  }
  /// Owns the first bus, and has it before them in MY BUSES.
  void OpenMyFirstBus() {
    keys::Owned("010").Set(1);
    Garage<BusLists>().ShowMyCarsDelay();
  }
  static void Back() { Garage<GarageBack>().BackButtonDelay(); }
  /// Runs the action of the shown control of that name.
  static void Press(std::string_view name) { FindObject(name)->Get<Touchable>()->onClick(); }
};

}  // namespace coachline
