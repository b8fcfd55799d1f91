/*
 * Carries out the small operations that the topics of a drive share: money labels, the tutorial
 * and fader panels, sounds, and a table of named operations that Expose fills and CallByName runs.
 * The labels read the saved money only when called, so they need a new call after each change.
 * HoldStill and EndOnlineWait run as sequences and finish their work after the caller has
 * returned.
 */
#include "drive/menu_controller.h"

#include "core/save_keys.h"
#include "core/show_tools.h"
#include "core/the_manager.h"
#include "drive/driving_controls.h"
#include "drive/frozen_frame.h"
#include "engine/audio/audio_source.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "vehicle/bus_assembly.h"
#include "vehicle/vehicle_camera.h"
#include "vehicle/vehicle_controller.h"

namespace coachline {
namespace {
constexpr float kOnlineWaitSeconds = 5;

// Either label may be absent; the other is still refreshed.
void ShowMoney(const Ref<Label>& cash, const Ref<Label>& diamonds) {
  if (cash) cash->text = FormatNumber(keys::Cash.Get(), "n0");
  if (diamonds) diamonds->text = FormatNumber(keys::Diamond.Get(), "n0");
}
}  // namespace

void MenuController::ResetCarInputs() { Topic<DrivingControls>().ResetCarInputs(); }

void MenuController::SetActiveAllButtons(bool activated) {
  for (const auto& button : allGamePlayButtons) button->interactable = activated;
}

void MenuController::UpdateMainLabels() { ShowMoney(pauseCashLabel, pauseDiamondLabel); }

void MenuController::UpdateTopBar() { ShowMoney(cashLabel, diamondLabel); }

void MenuController::EnableCarSounds(bool enabledSources) {
  TheManager::EnableCarSounds(enabledSources);
}

void MenuController::KeepCarSamePlace() { StartSequence(HoldStill()); }

// Waits a tick first, so the halt also removes speed that the bus picks up after the call.
Sequence MenuController::HoldStill() {
  co_await NextTick();
  TheManager::vehicle_controller->Halt();
}

void MenuController::PlayClick() { clickAudioSource->PlayOneShot(LoadClip("Audios/GeneralClick")); }

// Any saved value other than 1 counts as not completed and shows the panel.
void MenuController::TutorialCheck() {
  _tutorialPanel->SetActive(keys::CompletedTutorialGamePlay.Get() != 1);
}

void MenuController::TutCongratulations() {
  keys::CompletedTutorialGamePlay.Set(1);
  _tutorialPanel->SetActive(false);
}

void MenuController::DestroyFader() {
  Destroy(faderstart);
  faderpanel->SetActive(false);
}

void MenuController::DisableFaderPanel() {
  ShowAll({faderpanel, faderEvent, flashEventContinue}, false);
}

void MenuController::StartFreeRoamOnline() { StartSequence(EndOnlineWait()); }

Sequence MenuController::EndOnlineWait() {
  co_await RealSeconds(kOnlineWaitSeconds);
  OnlineLoadingPanel->SetActive(false);
  gamePlayParent->Get<Widget>()->alpha = 1;
  // The bus and its camera get the same rotation before physics and the driver take over, so the
  // drive starts with both aligned.
  TheManager::carObject->SetRotation(kNoRotation);
  TheManager::vehicle_camera->Owner().SetRotation(kNoRotation);
  TheManager::vehicle_controller->Body().SetKinematic(false);
  TheManager::vehicle_controller->canControl = true;
  Topic<FrozenFrame>().DisableBlur();
}

// A name exposed twice keeps only the later operation.
void MenuController::Expose(std::string name, std::function<void()> operation) {
  exposed[std::move(name)] = std::move(operation);
}

void MenuController::CallByName(const std::string& name) {
  if (const auto operation = exposed.find(name); operation != exposed.end()) {
    operation->second();
  } else if (!name.empty()) {
    LogError("No operation of the drive is called \"{}\"", name);
  }
}

}  // namespace coachline
