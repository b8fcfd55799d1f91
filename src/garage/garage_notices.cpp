/*
 * Puts text into the garage's message and warning panels and shows them. Messages open with a
 * scale tween and close with a fade, so opening one has to undo what a fade left behind.
 */
#include "garage/garage_notices.h"

#include "core/widget_tweens.h"
#include "engine/device/device.h"
#include "engine/ui/label.h"
#include "engine/ui/widget_tween.h"

namespace coachline {

void GarageNotices::OpenMessage(const std::string& message) {
  messageLabel->text = message;
  Show(messageParent);
  // An earlier fade may still be running; left alone, it would go on lowering the alpha and the
  // new message would vanish.
  messageParent->Get<AlphaTween>()->Stop();
  messageParent->Get<Widget>()->alpha = 1;
  TheManager::ScaleTweener(messagePivot);
}

void GarageNotices::CloseMessage() { TheManager::AlphaTweener(messageParent); }

void GarageNotices::MainWarning(const std::string& warningMessage) {
  mainWarningLabel->text = warningMessage;
  Show(mainWarningParent);
}

void GarageNotices::CloseCareerCreatedParent() {
  OpenMessage(
      "  This is your test car to help you start driving. Complete the available challenges and "
      "drive to the Car Shop to buy your first car. Good luck!");
  DisableCareerCreatedParent();
}

void GarageNotices::ExitGame() { TheDevice().RequestQuit(); }

}  // namespace coachline
