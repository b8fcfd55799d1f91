#pragma once

#include "garage/main_garage_manager.h"

namespace coachline {

/// The garage's small panels: messages, warnings and the question before quitting.
class GarageNotices : public GarageTopic {
 public:
  Ref<GameObject> messageParent, messagePivot, mainWarningParent, exitGameConfirmation;
  Ref<GameObject> newCareerCreatedParent, adLoadingParent;
  Ref<Label> messageLabel, mainWarningLabel;

  void OpenMessage(const std::string& message);
  /// Starts the fade that ends in `DisableMessage`.
  void CloseMessage();
  void DisableMessage() { Hide(messageParent); }
  void MainWarning(const std::string& warningMessage);
  void CloseCareerCreatedParent();
  void DisableCareerCreatedParent() { Hide(newCareerCreatedParent); }
  void CloseLoadingParent() { Hide(adLoadingParent); }
  void ExitGameButton() { FadeIn(exitGameConfirmation); }
  void ExitGame();
};

}  // namespace coachline
