#pragma once

#include "content/map/scenery/buildings.h"
#include "content/map/scenery/props.h"

namespace coachline {

/// What tells one bus station from the next.
struct StationLook {
  Color boards, canopies, walls, roofs;
  Color paving;  ///< Tints the slabs of the platforms and forecourt.
  Facade hall, wings;
  int wingStoreys;
  Plant garden;
  /// Draws what stands on the yard's island, within four metres of its middle.
  void (*monument)(MeshBuilder&);
};

/// Stations beyond the last look start over.
const StationLook& LookOfStation(size_t number);

}  // namespace coachline
