#pragma once

#include "engine/scene/template.h"
#include "engine/ui/fwd.h"

namespace coachline::circuit {

/// Brings a menu into the scene, unless it is there already, and offers the two ways out of a race.
class Menu : public Component {
 public:
  Template prefabMenu;
  Ref<GameObject> instMenuUI;

  /// Starts the race afresh.
  static void SceneLoad();
  static void Quit();

  void Awake() override;
};

/// The pause control: a picture that takes touches only where it is not clear.
class MenuPause : public Component {
 public:
  Ref<GameObject> panel;  ///< Shown while paused.
  bool paused = false;

  void MenuOn();
  void MenuOff();
  void OnMenuStatusChange(bool toggleOn);
  /// `screenPoint` is in interface units.
  bool IsRaycastLocationValid(Vec2 screenPoint) const;

  void Start() override;

 private:
  Ref<Touchable> image;
  float timeScaleRef = 1, volumeRef = 1;
};

/// The buttons of the pause menu.
class MainMenu : public Component {
 public:
  void Resume() const { menuPause->MenuOff(); }
  void SceneLoad() const;

  void Awake() override { menuPause = Owner().GetInChildren<MenuPause>(); }

 private:
  Ref<MenuPause> menuPause;
};

}  // namespace coachline::circuit
