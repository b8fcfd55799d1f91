#pragma once

// The table of look and upgrades by which one client describes a bus to the others.

#include "engine/base/color.h"
#include "engine/net/wire.h"
#include "vehicle/bus_performance.h"

namespace coachline {

class StockCarProperties;

/// The table of the player's current bus.
WireTable GetPlayerProperties();
/// A bot's: the player's upgrades under a random look and name.
WireTable RandomBotProperties(const std::string& carID);

/// "RRGGBBAA".
std::string ColorText(Color color);

/// A table after checking: whatever was missing, mistyped, not a number or unknown is stock.
struct BusDescription {
  BusDescription(const WireTable& table, const StockCarProperties& stock);

  struct Finish {
    /// Without one the part keeps the template's colour.
    std::optional<Color> color;
    float softness = 0, metallic = 0;
  };

  std::string nickname;
  std::string tireType, tireSizeID, rimID, vinylPath;
  UpgradeLevels levels;
  float camber = 0, suspensionHeight = 0;
  bool ledEnabled = false;
  Finish body, hood, roof, caliper, rim, spoiler;
  std::optional<Color> ledColor, vinylColor, windowColor;
};

}  // namespace coachline
