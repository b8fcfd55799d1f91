#pragma once

#include "garage/garage_settings.h"

namespace coachline {

/// The garage's own prompts, which ask whether the player enjoys the game and would follow its
/// maker.
class GaragePrompts : public GarageTopic {
 public:
  Ref<GameObject> askForEnyingParent, askForEnyingPivot, enyingPivot, notEnyingPivot;
  Ref<GameObject> enyingFollowPivot, thanksForEnyingPivot;
  Ref<GameObject> askForFollowingParent, askForFollowingPivot, thanksForFollowingPivot;

  /// The settings' buttons open the enjoyment prompt at its first page, or at its review
  /// question, which nothing else leads to.
  void AskForEnjoying() { OpenEnjoyingAt(askForEnyingPivot); }
  void AskForReview() { OpenEnjoyingAt(enyingPivot); }
  void EnyingButton();
  void NotEnyingButton() { Turn("EnjoyingAskParentNo", askForEnyingPivot, notEnyingPivot); }
  void ReviewButton();
  void NoReviewButton() { Turn("EnjoyingAskParentYesNoReview", enyingPivot, enyingFollowPivot); }
  void OpenFacebookFromWindow() {
    Follow("EnjoyingAskParentNoFacebook", &GarageSettings::OpenFacebook);
  }
  void OpenInstagramFromWindow() {
    Follow("EnjoyingAskParentNoInstagram", &GarageSettings::OpenInstagram);
  }
  void OpenTwitterFromWindow() {
    Follow("EnjoyingAskParentNoTwitter", &GarageSettings::OpenTwitter);
  }
  void DisableEnyingAsk() { Turn("EnjoyingAskParentNoDisable", askForEnyingParent, {}); }

  void AskForFollowing();
  void OpenFacebookFromWindowAsk() { FollowAsked(&GarageSettings::OpenFacebook); }
  void OpenTwitterFromWindowAsk() { FollowAsked(&GarageSettings::OpenTwitter); }
  void DisableFollowAsk() { Turn({}, askForFollowingParent, {}); }

 private:
  using PageOpener = void (GarageSettings::*)();

  /// Reports a click, if any, and swaps one page of a prompt for the next, if any.
  void Turn(std::string_view click, Ref<GameObject> from, Ref<GameObject> to);
  void Follow(std::string_view click, PageOpener open);
  void FollowAsked(PageOpener open);
  void OpenEnjoyingAt(const Ref<GameObject>& page);
};

}  // namespace coachline
