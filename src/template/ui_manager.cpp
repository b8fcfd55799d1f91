/*
 * Runs the race from the start lights to the result and shows its gauges, place and lap. `Awake`
 * holds the cars still, and the `StartLights` sequence frees them and sets `running`. `Update`
 * then refreshes the display in each frame, and after the finish swaps the race cameras for the
 * final one. The first entry of `car` is the player's, and `carControl` keeps the same order.
 */
#include "template/ui_manager.h"

#include <fmt/core.h>

#include "engine/render/mesh_renderer.h"
#include "engine/render/text_3d.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "template/car_engine.h"
#include "template/waypoints.h"

namespace coachline::circuit {
namespace {
constexpr float kFirstLightSeconds = 5;
constexpr float kFullBarRpm = 5500;
}  // namespace

void UiManager::Awake() {
  Instance = this;
  Menu::Awake();
  ShowCockpit(false);
  speedometer->SetActive(false);
  txtCamName->text = "Change camera";
  for (const auto& racer : car) {
    racer->_start = false;
    // Filled in the order of `car`, since `Posicao` takes the first entry as the player's.
    carControl.push_back(racer->Owner().Get<TrackManager>());
  }
  StartSequence(StartLights());
  // The sequence waits five seconds before its first light, so what is set here holds until then.
  rendStartLight->material = lightTextureR;
  for (const auto& light : startLights) light->SetActive(false);
}

Sequence UiManager::StartLights() {
  co_await GameSeconds(kFirstLightSeconds);
  for (std::size_t lit = 0; lit < startLights.size(); ++lit) {
    // Only the newest light stays on. Three lights with a `waitTime` of 1 free the cars after 5 +
    // 3 = 8 seconds.
    for (std::size_t i = 0; i <= lit; ++i) startLights[i]->SetActive(i == lit);
    co_await GameSeconds(waitTime);
  }
  rendStartLight->material = lightTextureG;
  running = true;
  for (const auto& racer : car) racer->_start = true;
}

// Called by `StartingGridDollyCam` when it reaches the grid.
void UiManager::IniciaStartGird() {
  cameras.front()->SetActive(true);
  StartSequence(StartLights());
  btoCams->SetActive(true);
  ShowCockpit(false);
}

void UiManager::NextCamera() {
  cameras[currentActiveCam]->SetActive(false);
  // Wraps round: after the last of four cameras, 3 becomes 0.
  currentActiveCam = (currentActiveCam + 1) % cameras.size();
  GameObject& camera = *cameras[currentActiveCam];
  camera.SetActive(true);
  txtCamName->text = camera.name;
  // The object's name decides, so renaming that camera would leave the cockpit hidden.
  ShowCockpit(camera.name == "Driver Camera");
}

void UiManager::ShowCockpit(bool inside) const {
  // Also lets `CarEngine` move its needles and steering wheel, which it leaves alone when the
  // cockpit is out of view.
  car.front()->interiorActive = inside;
  speedometer->SetActive(!inside);
  interiorLow->SetActive(!inside);
  interiorHi->SetActive(inside);
}

void UiManager::ShowGauges() const {
  const CarEngine& player = *car.front();
  // The speed is signed, so a car that stands or reverses shows "000".
  if (const float speed = player.ShownSpeed(); speed > 0) {
    const bool miles = player.speedTypeMPH;
    txtKm->text = miles ? "mph" : "Km/h";
    // Pads kilometres to three digits: 47 shows as "047", but as "47" in miles.
    txtSpeed->text = fmt::format("{:0{}}", static_cast<int>(speed), miles ? 1 : 3);
    txtSpeedPainel->text = txtSpeed->text + " " + txtKm->text;
  } else {
    txtSpeed->text = "000";
  }
  // Gears count from 0, so six gears need six textures; `at` throws if one is lacking.
  imgGear->texture = sptGear.at(player.GetCurrentGear());
  rpmSlider->SetValue(player.GetCurrentRPM() / kFullBarRpm);
  txtRPMPainel->text = std::to_string(static_cast<int>(player.GetCurrentRPM()));
}

void UiManager::Posicao() const {
  static constexpr const char* kPlaces[] = {"1st", "2nd", "3rd", "4th"};
  const float own = carControl.front()->_progressDistance;
  int position = 1;
  for (std::size_t i = 1; i < carControl.size(); ++i) {
    const float other = carControl[i]->_progressDistance;
    // Each car further on costs a place: 120 against 150, 90 and 130 comes third. The cap at 4
    // keeps the index into `kPlaces` in range.
    position = other == own ? 4 : std::min(position + (other > own), 4);
  }
  pos1->text = std::to_string(position);
  carControl.front()->_startPosition = position;
  txtFinal->text = fmt::format("You finished {}.", kPlaces[position - 1]);
}

void UiManager::Update() {
  ShowGauges();
  // The others drive on past a car that has finished; its result must not follow them.
  if (running && !Finished()) Posicao();
  lap = carControl.front()->CurrentLap();
  // The lap count may pass the total at the finish; the label stops at the total.
  txtLap->text = std::to_string(std::min(lap, totalLaps));
  if (!Finished()) return;
  btoCams->SetActive(false);
  finalMenu->SetActive(true);
  finalCam->SetActive(true);
  ShowCockpit(false);
  // Repeated in every frame after the finish, so a race camera switched on later goes off again.
  for (const auto& camera : cameras) camera->SetActive(false);
}

}  // namespace coachline::circuit
