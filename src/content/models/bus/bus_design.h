#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "vehicle/bus_figures.h"

namespace coachline {

/// The outline of a rounded body, in metres. Heights are from the ground.
struct ShellShape {
  float front = 0, back = 0;  ///< z
  float width = 0, height = 0;
  float skirt = 0;                   ///< The lower edge.
  float waist = 0;                   ///< Above it the sides lean in and the ends slope.
  float corner = 0, tailCorner = 0;  ///< Radii, seen from above.
  float roofRadius = 0;
  float rake = 0, tailRake = 0;  ///< How far the ends lean between the waist and the roof.
  float cowl = 0, cowlRise = 0;  ///< A short, sloping nose just below the waist.
  float chin = 0;                ///< How far the nose falls back towards the ground.
  float bow = 0;                 ///< How far the middle of the nose stands ahead of its corners.
};

/// One entry of assets/buses.json; docs/buses.md explains the fields.
struct BusDesign {
  enum class Livery { Band, Wave, Swoosh, Rails, Sea };
  enum class Lamps { Twin, Swept, Round };
  enum class Grille { Smile, Bars, Upright, None };

  bool Has(std::string_view extra) const;
  float Floor() const { return sill - 0.75f; }
  float ArchRadius() const { return wheelRadius + 0.09f; }
  float WheelX() const { return shell.width / 2 - 0.36f * wheelRadius; }
  /// Where the driver's eyes are.
  Vec3 Eye() const {
    return {0.68f - shell.width / 2, sill + 0.5f, shell.front - shell.cowl - 1.7f};
  }

  /// What the model's record carries of it, its id among them.
  BusFigures figures;
  bool offer = false;
  float enginePitch = 1;

  Color paint, rimColor, windows;
  std::string rim, tire;

  ShellShape shell;
  float length = 0, bonnet = 0;
  float sill = 0, windowTop = 0, screenTop = 0, pane = 1;
  std::optional<Vec2> upperDeck;  ///< Its windows' bottom and top.
  float wheelRadius = 0;
  std::vector<float> axles;
  Vec2 doors{0};  ///< z of the front and the middle door
  float doorWidth = 0;
  int doorLeaves = 1;
  Vec2 hold{0};  ///< From z to z.

  Livery livery = Livery::Band;
  Lamps lamps = Lamps::Twin;
  Grille grille = Grille::Smile;
  Color accent, trim, seats;
  bool framed = false, twoTone = false, chrome = false;
  std::vector<std::string> extras;
};

const std::vector<BusDesign>& BusDesigns();

}  // namespace coachline
