#pragma once

// What the workshop's builders share.

#include "content/screens/kit/ui.h"
#include "garage/main_garage_manager.h"

namespace coachline {

class Workshop;

inline constexpr float kEntryWidth = 188;
inline constexpr float kSideListHeight = 592;

/// The strip at the right edge.
Ui AddSideRow(const Ui& ui, std::string name);
/// The same, sliding in whenever `menu` opens.
Ui AddMenuRow(const Ui& screen, Workshop& workshop, CustomizationMenu menu);
/// A list between two arrows, which are named `prefix` + "Up" or "Down" + `suffix`.
Built<ScrollView> AddSteppedList(const Ui& side, const std::string& prefix,
                                 const std::string& suffix, Ui::Action up, Ui::Action down);

void AddPaintControls(const Ui& screen, MainGarageManager& garage);
void AddVinylControls(const Ui& screen, MainGarageManager& garage);
void AddWheelControls(const Ui& screen, MainGarageManager& garage);

}  // namespace coachline
