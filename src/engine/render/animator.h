#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace coachline {

/// A looping or one-off movement of a jointed figure.
struct AnimationClip {
  /// Evenly spaced poses of one joint, relative to its rest pose. Either list may be empty.
  struct Track {
    int joint = 0;
    std::vector<Vec3> eulerDegrees;
    std::vector<Vec3> offsets = {};
  };

  std::string name;
  float seconds = 1;
  std::vector<Track> tracks;
  bool loop = true;
};

/// Poses a figure's joints from named clips, blending from one to the next. Nothing in the game
/// reads where the joints are, only pictures show them, so each tick works out the pose and the
/// joints are moved to it when the next frame is drawn.
class Animator : public Component {
 public:
  /// Adds a joint at its present (rest) pose and returns its number.
  int AddJoint(GameObject& joint);
  /// Changes to the clip of that name; false if there is none.
  bool SetTrigger(std::string_view name);
  std::string_view CurrentClip() const;

  void Update() override;

  std::shared_ptr<const std::vector<AnimationClip>> clips;  ///< The first plays at the start.
  float speed = 1;
  float time = 0;  ///< Seconds into the clip; vary it so that a crowd is out of step.

 private:
  friend class RenderSystem;

  /// Moves the joints to the pose that the last update worked out.
  void Pose();

  struct Joint {
    Ref<GameObject> object;
    Vec3 restPosition;
    Quat restRotation;
    Vec3 euler{0}, offset{0}, targetEuler{0}, targetOffset{0};
  };

  std::vector<Joint> joints;
  size_t current = 0;
  float blendLeft = 0;
  bool waiting = false;  ///< Listed with the render system to be posed before the next frame.
};

}  // namespace coachline
