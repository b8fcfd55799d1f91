#pragma once

// What a course carries: its checkpoints, their marker and its spectators.

#include "engine/render/fwd.h"
#include "engine/scene/template.h"

namespace coachline {

class SplinePath;

/// On a course's root: its checkpoints in driving order. Online it also hands the start grid, the
/// bots' path and the course's descriptor to the scene.
class CheckPointKeeper : public Component {
 public:
  /// That of the room's course.
  static inline Ref<CheckPointKeeper> onlineCourse;

  void Awake() override;

  RefList<GameObject> checkpoints;
  Ref<SplinePath> _path;
  Ref<GameObject> SpawnOnline;
};

/// On the moving checkpoint marker: keeps it turned towards the camera.
class CheckpointRotator : public Component {
 public:
  void Update() override;

  /// The look of the marker's gate, which the course tints.
  MaterialPtr mainSprite;
  Ref<GameObject> panelObject;
};

/// Puts spectators at a course's start and finish.
class CrowdPlacement : public Component {
 public:
  static inline Ref<CrowdPlacement> instance;

  void Awake() override { instance = this; }
  void LateUpdate() override;
  void PlacePeopleStart(GameObject& eventRoot);
  void PlacePeopleFinish();

  Template startCrowdLeftPrefab, startCrowdRightPrefab;
  Template finishCrowdLeftPrefab, finishCrowdRightPrefab;

 private:
  Ref<GameObject> Place(const Template& crowd, std::string_view anchorName) const;

  Ref<GameObject> mainEvent, startCrowdLeftObj, startCrowdRightObj;
};

}  // namespace coachline
