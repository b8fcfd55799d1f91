/*
 * Builds the dialogs that ask whether the player enjoys the game, and those that lead on to a
 * review or to the social pages. ReviewSystem gets a dialog of its own, while GaragePrompts gets
 * two screens with several pages each. AddPage makes a page from a list of answers, and
 * GaragePrompts keeps every page and screen so that its operations can move from one to the next.
 */
#include "content/screens/services/service_screens.h"
#include "garage/garage_prompts.h"
#include "services/review_system.h"

namespace coachline {
namespace {

/// A button of a prompt's page.
struct Answer {
  const char* name;
  const char* caption;
  // A pointer to a member function, so an answer can be listed as plain data and bound to the
  // prompts later, in AddPage.
  void (GaragePrompts::*operation)();
};

/// The last answer is the way out, or the only one.
Ref<GameObject> AddPage(const Ui& parent, GaragePrompts& prompts, const char* name,
                        const char* title, std::initializer_list<Answer> answers) {
  // Three answers or more need the wider page: FOLLOW US on the first screen has four and gets
  // 760, while a lone CLOSE gets 560.
  const DialogUi page = parent.Dialog(name, title, "favorite", answers.size() > 2 ? 760 : 560);
  // The loop must go by reference, because the last answer is recognised by its address. With four
  // answers, three become primary buttons and the fourth a secondary one.
  for (const Answer& answer : answers) {
    // The operation is copied into the action, since the list of answers is gone once the page has
    // been built. The prompts are captured by reference and have to outlive the page.
    const Ui::Action action = [&prompts, operation = answer.operation] { (prompts.*operation)(); };
    &answer == answers.end() - 1 ? page.Secondary(answer.name, answer.caption, action)
                                 : page.Primary(answer.name, answer.caption, action);
  }
  return page;
}

}  // namespace

void BuildPrompts(const Ui& ui, MainGarageManager& garage) {
  ReviewSystem& review = garage.Owner().Add<ReviewSystem>();
  const DialogUi question =
      ui.Dialog("_enjoyingAskParent", "Are you enjoying the game?", "favorite");
  review._enjoyingAskParent = question;
  question.Secondary("NoEnjoying", "NO", [&review] { review.NoEnjoying(); });
  question.Primary("YesEnjoying", "YES", [&review] { review.YesEnjoying(); });

  using P = GaragePrompts;
  P& prompts = garage.Topic<P>();
  // Shared by the three pages that end this conversation, so each of them closes it in the same
  // way.
  const Answer close{"DisableEnyingAsk", "CLOSE", &P::DisableEnyingAsk};
  const auto enjoying = ui.Screen("askForEnyingParent");
  prompts.askForEnyingParent = enjoying;
  prompts.askForEnyingPivot = AddPage(
      enjoying, prompts, "askForEnyingPivot", "Are you enjoying the game?",
      {{"EnyingButton", "YES", &P::EnyingButton}, {"NotEnyingButton", "NO", &P::NotEnyingButton}});
  // This page is switched on within its screen, so that it is the one to appear when the screen is
  // shown.
  prompts.askForEnyingPivot->SetActive(true);
  prompts.enyingPivot = AddPage(
      enjoying, prompts, "enyingPivot", "Would you write a review?",
      {{"ReviewButton", "YES", &P::ReviewButton}, {"NoReviewButton", "NO", &P::NoReviewButton}});
  prompts.notEnyingPivot =
      AddPage(enjoying, prompts, "notEnyingPivot", "We will try to do better", {close});
  prompts.enyingFollowPivot =
      AddPage(enjoying, prompts, "enyingFollowPivot", "FOLLOW US",
              {{"OpenFacebookFromWindow", "Community", &P::OpenFacebookFromWindow},
               {"OpenInstagramFromWindow", "Photos", &P::OpenInstagramFromWindow},
               {"OpenTwitterFromWindow", "News", &P::OpenTwitterFromWindow},
               close});
  prompts.thanksForEnyingPivot =
      AddPage(enjoying, prompts, "thanksForEnyingPivot", "Thank you!", {close});

  // The second screen has its own way out, because closing it is a different operation from
  // closing the first.
  const Answer leave{"DisableFollowAsk", "CLOSE", &P::DisableFollowAsk};
  const auto following = ui.Screen("askForFollowingParent");
  prompts.askForFollowingParent = following;
  prompts.askForFollowingPivot =
      AddPage(following, prompts, "askForFollowingPivot", "FOLLOW US",
              {{"OpenFacebookFromWindowAsk", "Community", &P::OpenFacebookFromWindowAsk},
               {"OpenTwitterFromWindowAsk", "News", &P::OpenTwitterFromWindowAsk},
               leave});
  prompts.thanksForFollowingPivot =
      AddPage(following, prompts, "thanksForFollowingPivot", "Thank you!", {leave});
}

}  // namespace coachline
