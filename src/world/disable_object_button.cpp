/*
 * Hides a pop-up, after reporting a click to analytics if its object has one of three names;
 * renaming such an object would stop its report.
 */
#include "world/disable_object_button.h"

#include <utility>

#include "services/game_analytics.h"

namespace coachline {

void DisableObjectButton::OnClick() const {
  static constexpr std::pair<const char*, const char*> kClicks[] = {
      {"AskRewardedAd", "AskRewardedDiamondNo"},
      {"RewardedAdSuccesDiamond", "AskRewardedDiamondSucces"},
      {"AskLeaveEvent", "AskLeaveEventLeave"}};
  for (const auto& [popup, click] : kClicks) {
    if (objectToDisable->name == popup) GameAnalytics::Clicked(click);
  }
  objectToDisable->SetActive(false);
}

}  // namespace coachline
