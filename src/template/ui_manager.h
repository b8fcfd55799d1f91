#pragma once

#include <array>
#include <vector>

#include "engine/render/fwd.h"
#include "engine/ui/fwd.h"
#include "template/race_menus.h"

namespace coachline::circuit {

class CarEngine;
class TrackManager;

/// Runs a race: start lights, the player's gauges, position and laps, the cameras and the finish.
class UiManager : public Menu {
 public:
  static inline Ref<UiManager> Instance;

  RefList<CarEngine> car;  ///< The first is the player's.
  RefList<TrackManager> carControl;
  int totalLaps = 3;
  int lap = 1;
  bool running = false;

  RefList<GameObject> cameras;
  std::size_t currentActiveCam = 0;
  Ref<GameObject> finalCam, btoCams;
  Ref<Label> txtCamName;

  std::array<Ref<GameObject>, 3> startLights;
  Ref<MeshRenderer> rendStartLight;
  MaterialPtr lightTextureR, lightTextureG;
  float waitTime = 2;  ///< s between the lights

  Ref<GameObject> interiorHi, interiorLow, speedometer, finalMenu;
  Ref<Label> txtSpeed, txtKm, pos1, txtLap, txtFinal;
  Ref<Text3D> txtSpeedPainel, txtRPMPainel;  ///< In the cockpit.
  Ref<Sprite> imgGear;
  std::vector<TexturePtr> sptGear;
  Ref<ProgressBar> rpmSlider;

  bool Finished() const { return lap > totalLaps; }
  /// The grid camera has arrived.
  void IniciaStartGird();
  void NextCamera();

  void Awake() override;
  void Update() override;

 private:
  Sequence StartLights();
  void ShowCockpit(bool inside) const;
  void ShowGauges() const;
  void Posicao() const;
};

}  // namespace coachline::circuit
