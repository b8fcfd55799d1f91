#pragma once

#include "engine/scene/component.h"

namespace coachline {

/// Records when the game was closed.
class DataMaster : public Component {
 public:
  void Start() override;
  void OnQuit() override;
};

namespace UpdateGame {

/// Copies the per-bus values of an older layout of the save under each profile's name.
void UpdateCareerCurrentCarBug();

}  // namespace UpdateGame
}  // namespace coachline
