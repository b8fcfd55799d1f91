#pragma once

#include <array>

#include "drive/menu_controller.h"

namespace coachline {

/// Builds up the panel that follows an event: a route's bill, a challenge's prize, the online
/// standings or the failure. `EventExits` has the ways out of it.
class ResultPanels : public DriveTopic {
 public:
  /// One line of a route's bill.
  struct Row {
    Ref<GameObject> object;
    Ref<Label> value;
  };

  /// Begins the result sequence of the event in hand.
  void Show(bool finished);
  /// Stops the sequence and hides every panel.
  void Hide();
  bool IsShown() const;

  /// After a double-cash offer: leaves only the way on.
  void ShowRacingContinue() const;
  void ContinueWithoutNitro() const;

  int totalReward = 0;

  Ref<GameObject> flashEvent;
  Ref<GameObject> finishedParent, finishedTextParent, finishedTotalParent, finishedCashPivot;
  Ref<Label> finishedCashLabel, totalCashLabel, totalDiamondLabel;

  Ref<GameObject> finishedParentforBus, _continueButtonBus;
  /// Time, distance, fare, penalty, paid.
  std::array<Row, 5> routeRows;

  Ref<GameObject> FinalPanelOnline;
  RefList<Label> namesTxt, scoresTxt;

  Ref<GameObject> continueEventButtonParent, doubleCashButtonParent, doubleCashNoThanks;
  /// The offer of the next event of the same kind, and the button that turns it down.
  Ref<GameObject> continueRacingBtnObj, continueNoThanks;

  Ref<GameObject> eventFailedParent, finalButtonsParent, watchVideoNitroParent, videoAdNoThanksObj;

 private:
  Sequence FinishedGameCoroutine(bool finished);
  Sequence FinishCheck();
  Sequence FailureCheck();
  Sequence CountPrize();
  Sequence CountBill();
  /// `hours`, when there are any, stand before the value.
  Sequence FinalPanelCounter(Row row, int value, std::string suffix, int hours);
  Sequence OfferDoubleCash(bool route);
  void FillStandings() const;
  void Flash() const;

  SequenceHandle running;
};

}  // namespace coachline
