#pragma once

#include <functional>

#include "engine/ui/fwd.h"
#include "world/bus_stations.h"

namespace coachline {

/// A route's card: a ticket at a station, or an entry of the garage's mission list.
class StationSelectionUI : public Component {
 public:
  /// Fills the labels from a route. `unit` follows the kilometres.
  void Show(RouteTriple shown, const StationDetail& detail, int passengers,
            const std::string& unit = " km");
  /// The card's button: stores its route as the selected one, and hands it to `onSelected`.
  void SelectEvent();

  Ref<Label> Name, NameTarget, passengerLbl, priceLbl, meterLbl, startLbl;
  Ref<Sprite> ticketSprite;
  RefList<Widget> greySprites;

  RouteTriple route;
  /// The scene's part in a choice: the garage draws the route, a drive starts it.
  std::function<void(RouteTriple)> onSelected;
};

}  // namespace coachline
