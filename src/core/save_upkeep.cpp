/*
 * Does two separate jobs on the save. `DataMaster` stores the time when the game quits and logs at
 * the next start how long ago that was. `UpdateCareerCurrentCarBug` walks the profiles of an old
 * save, pairs each bus model with its number, and lets `BusMove` copy that unit's values to names
 * that begin with the profile. The old keys are read but not removed, so another run would put the
 * old values back over anything changed since under the new names.
 */
#include "core/save_upkeep.h"

#include "core/save_keys.h"
#include "engine/base/format.h"
#include "engine/base/log.h"

namespace coachline {
namespace {

/// The old keys of one bus, and their new place.
struct BusMove {
  // Each of the space-separated `names`, between `prefix` and `suffix`.
  template <class Key>
  void Copy(const std::string& prefix, std::string_view names,
            const std::string& suffix = "") const {
    // The lists below are adjacent literals that the language joins, so a line that continues
    // needs its trailing space. Without it "Bar" and "TireSize" would become one name.
    for (const std::string& name : Split(names, ' ')) {
      const std::string old = unit + prefix + name + suffix;
      // With profile "P" and unit "0101", "0101CurrentHoodID" is copied to "P0101CurrentHoodID". A
      // missing old value is written as zero or empty, not skipped. `Key` decides how both sides
      // are read, so it has to match the stored type.
      Key{{profile + old}}.Set(Key{{old}}.Get());
    }
  }

  void Run() const {
    Copy<TextKey>("Current",
                  "BackBumper FrontBumper Hood SidePanel WideBody Spoiler RoofScoop Led Bar "
                  "TireSize Rim TireSide",
                  "ID");
    Copy<TextKey>("Current",
                  "TireType RimType VinylType VinylName BuildType FrontWindowStickerType "
                  "BackWindowStickerType SideWindowStickerType");
    Copy<IntKey>("", "ElectricLevel");
    // Two prefixes over twelve names make 24 level keys for a unit.
    for (const char* prefix : {"Current", "Stock"}) {
      Copy<IntKey>(prefix,
                   "Engine Transmission Gear NOS Turbo Supercharger Steering Tire Suspension Brake "
                   "ECU FuelTank",
                   "Level");
    }
    Copy<FloatKey>("Stock", "Torque TopSpeed Handling GearDelay CarViewDistance");
    Copy<FloatKey>("Current", "Weight SuspensionHeight Camber CarAttraction CarPointMultiplier");
    for (const char* suffix : {"Softness", "Metallic"}) {
      Copy<FloatKey>("Current",
                     "Vinyl Spoiler Hood Roof RoofScoop TrunkLid WideBody RearBumper FrontBumper "
                     "Doors SideSkirts HoodInlet Caliper Bar Rim",
                     suffix);
    }
    Copy<ColorKey>(
        "Current",
        "RearBumper FrontBumper SideSkirts WideBody Doors Hood Roof TrunkLid Spoiler "
        "HoodInlet RoofScoop Caliper Led Bar Rim Vinyl FrontWindow RearWindow SideWindow "
        "FrontLight RearLight",
        "Color");
    for (const char* window : {"Front", "Rear", "Side"}) {
      // Set outright, not copied: all three window stickers become "000" whatever the old save
      // held, though their types were copied above.
      TextKey{{profile + unit + "Current" + window + "WindowStickerID"}}.Set("000");
    }
  }

  // Filled by position in `Run`'s caller, so the order matters. Only the new names carry
  // `profile`.
  std::string profile, unit;
};

}  // namespace

void DataMaster::Start() {
  const auto closed = keys::SysString.Get();
  // Nothing is stored before the first quit, so there is no difference to log.
  if (!closed) return;
  LogDebug("oldDate: {}", closed->LocalIso());
  LogDebug("Difference: {:.0f} s", WallClock::Now().SecondsSince(*closed));
}

void DataMaster::OnQuit() {
  // A session that ends without this call leaves the earlier date in place, and the next start
  // measures from that.
  keys::SysString.Set(WallClock::Now());
  LogDebug("Saving this date to prefs: {}", WallClock::Now().LocalIso());
}

void UpdateGame::UpdateCareerCurrentCarBug() {
  for (const std::string& profile : TextArrayKey{{"PlayerNames"}}.Get()) {
    const auto models = TextArrayKey{{profile + "MyCarsID"}}.Get();
    const auto numbers = TextArrayKey{{profile + "MyCarsNo"}}.Get();
    // The two lists run in parallel. If one is longer, its unmatched tail is skipped: models "010"
    // and "012" with the single number "1" give just unit "0101".
    for (std::size_t i = 0; i < std::min(models.size(), numbers.size()); ++i) {
      BusMove{profile, models[i] + numbers[i]}.Run();
    }
  }
}

}  // namespace coachline
