/*
 * Leads the player through two prompts, one page at a time. Turn does each step: it reports the
 * click, takes the blur away, hides the old page and fades in the next. Links are opened through
 * GarageSettings.
 */
#include "garage/garage_prompts.h"

#include "garage/garage_menus.h"
#include "services/game_analytics.h"

namespace coachline {

void GaragePrompts::Turn(std::string_view click, Ref<GameObject> from, Ref<GameObject> to) {
  if (!click.empty()) GameAnalytics::Clicked(click);
  Topic<GarageMenus>().DisableBlur();
  Hide(from);
  if (to) FadeIn(to);
}

void GaragePrompts::OpenEnjoyingAt(const Ref<GameObject>& page) {
  // The prompt may have been left on any of its pages, so all five are hidden first.
  Hide(askForEnyingPivot, enyingPivot, notEnyingPivot, enyingFollowPivot, thanksForEnyingPivot);
  Show(page);
  FadeIn(askForEnyingParent);
}

void GaragePrompts::EnyingButton() {
  Turn("EnjoyingAskParentYes", askForEnyingParent, {});
  Topic<GarageSettings>().OpenStore();
}

void GaragePrompts::ReviewButton() {
  Turn("EnjoyingAskParentYesReview", enyingPivot, enyingFollowPivot);
  Topic<GarageSettings>().OpenStore();
}

void GaragePrompts::Follow(std::string_view click, PageOpener open) {
  Turn(click, enyingFollowPivot, thanksForEnyingPivot);
  (Topic<GarageSettings>().*open)();
}

void GaragePrompts::AskForFollowing() {
  FadeIn(askForFollowingParent);
  // An earlier visit may have ended on the thanks page. The empty click means that nothing is
  // reported.
  Turn({}, thanksForFollowingPivot, askForFollowingPivot);
}

void GaragePrompts::FollowAsked(PageOpener open) {
  Turn({}, askForFollowingPivot, thanksForFollowingPivot);
  (Topic<GarageSettings>().*open)();
}

}  // namespace coachline
