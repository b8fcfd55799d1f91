#pragma once

#include "content/screens/kit/ui.h"

namespace coachline {

class SettingsPauseManager;

inline constexpr Vec2 kSettingsPageSize{840, 378};
inline constexpr Vec2 kSettingsControlSize{216, 46};

/// Lays the driving settings out around `page` and binds them to `settings`: steering and sliders
/// on the left, four choosers on the right.
void BuildSettingsPage(const Ui& page, SettingsPauseManager& settings);

/// Adds the caption of a row of the right column (4 to 6 are free), and returns its control's
/// place.
Vec2 SettingsRow(const Ui& page, int row, std::string caption);

Built<PopupList> SettingsChooser(const Ui& page, int row, std::string caption, std::string name,
                                 std::vector<std::string> items, Ui::Action onChange);

}  // namespace coachline
