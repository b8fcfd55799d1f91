/*
 * Puts a route on a card and acts on its choice. Show has to come first, because SelectEvent reads
 * back the stored route and the names in the labels.
 */
#include "world/station_selection_ui.h"

#include "engine/base/format.h"
#include "engine/ui/label.h"
#include "services/game_analytics.h"
#include "world/bus_text_anim.h"

namespace coachline {

void StationSelectionUI::Show(RouteTriple shown, const StationDetail& detail, int passengers,
                              const std::string& unit) {
  route = shown;
  Name->text = detail.name;
  NameTarget->text = detail.nameTarget;
  passengerLbl->text = std::to_string(passengers);
  priceLbl->text = FormatNumber(detail.price, "###,###,###");
  meterLbl->text = std::to_string(detail.meter) + unit;
}

void StationSelectionUI::SelectEvent() {
  GameAnalytics::Clicked("ModesMissionsSelectEvent" + Name->text + "-" + NameTarget->text);
  PrefManagerForStation::SetSelectedStation(route);
  BusTextAnim::Show(Name->text, NameTarget->text);
  // Called last, so the handler finds the route already stored as selected. It must be set:
  // calling an empty std::function throws.
  onSelected(route);
}

}  // namespace coachline
