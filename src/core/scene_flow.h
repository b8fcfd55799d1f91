#pragma once

#include <string>

#include "engine/scene/component.h"

namespace coachline {

/// The boot scene's one job: on to the garage.
class FirstSceneLoader : public Component {
 public:
  void Start() override;
};

/// The loading scene, which stands between any two others.
class SceneLoaderManager : public Component {
 public:
  static inline std::string sceneNameToLoad;

  /// Goes to a scene by way of the loading scene.
  static void GoTo(std::string sceneName);

  void Start() override;

 private:
  void loadScene();
};

/// A button that leaves for another scene, ending any online game on the way to the garage.
class SceneOpenerButton : public Component {
 public:
  void OnClick();
  void loadSelectedScene();

  std::string sceneName;
};

}  // namespace coachline
