/*
 * Plays keyframe clips on a set of joints. `SetTrigger` picks a clip by name; `Update` then
 * advances the time, samples each track into target values and moves the joints' current values
 * towards them. It writes nothing to the scene itself but asks the render system for a pose before
 * drawing, and `Pose` applies the values on top of the rest poses that `AddJoint` recorded.
 */
#include "engine/render/animator.h"

#include "engine/render/render_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

namespace coachline {
namespace {

constexpr float kBlendSeconds = 0.2f;

/// A smooth curve through evenly spaced keys, at `phase` in 0..1.
Vec3 Sample(const std::vector<Vec3>& keys, float phase, bool loop) {
  const int count = static_cast<int>(keys.size());
  if (count == 0) return kZero;
  // A loop has one more span, from the last key back to the first. With 4 keys, phase 0.9 gives
  // 3.6 in a loop, between keys 3 and 0, and 2.7 otherwise.
  const float position = phase * static_cast<float>(loop ? count : count - 1);
  const int index = static_cast<int>(position);
  const float t = position - static_cast<float>(index);
  const auto key = [&](int i) {
    return keys[loop ? (i + count) % count : std::clamp(i, 0, count - 1)];
  };
  const Vec3 a = key(index - 1), b = key(index), c = key(index + 1), d = key(index + 2);
  return b + 0.5f * t *
                 (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

}  // namespace

int Animator::AddJoint(GameObject& joint) {
  joints.push_back({joint, joint.LocalPosition(), joint.LocalRotation()});
  return static_cast<int>(joints.size()) - 1;
}

bool Animator::SetTrigger(std::string_view name) {
  for (size_t i = 0; clips && i < clips->size(); ++i) {
    if ((*clips)[i].name != name) continue;
    // Choosing the current looping clip again changes nothing, while a clip that does not loop
    // starts over.
    if (i != current) blendLeft = kBlendSeconds;
    if (!(*clips)[i].loop) time = 0;
    current = i;
    return true;
  }
  return false;
}

std::string_view Animator::CurrentClip() const {
  return clips && current < clips->size() ? (*clips)[current].name : std::string_view();
}

void Animator::Update() {
  const float seconds = Time::Delta();
  if (!clips || current >= clips->size() || seconds <= 0) return;
  const AnimationClip& clip = (*clips)[current];
  time += seconds * speed;
  const float phase = clip.loop ? Repeat(time / clip.seconds, 1) : Clamp01(time / clip.seconds);

  for (Joint& joint : joints) joint.targetEuler = joint.targetOffset = kZero;
  for (const AnimationClip::Track& track : clip.tracks) {
    joints.at(track.joint).targetEuler = Sample(track.eulerDegrees, phase, clip.loop);
    joints.at(track.joint).targetOffset = Sample(track.offsets, phase, clip.loop);
  }
  // The share grows as the time runs out, so the gap to a still target closes evenly: with 0.2 s
  // left and frames of 0.05 s it is 1/4, 1/3, 1/2, then 1.
  const float share = blendLeft > seconds ? seconds / blendLeft : 1;
  blendLeft -= seconds;
  for (Joint& joint : joints) {
    joint.euler = Lerp(joint.euler, joint.targetEuler, share);
    joint.offset = Lerp(joint.offset, joint.targetOffset, share);
  }
  // One request stands until `Pose` clears the flag, however many updates come between.
  if (!std::exchange(waiting, true)) GetSystem<RenderSystem>().PoseBeforeDrawing(*this);
}

void Animator::Pose() {
  waiting = false;
  for (const Joint& joint : joints) {
    if (!joint.object) continue;
    joint.object->SetLocalPose(joint.restPosition + joint.offset,
                               joint.restRotation * Euler(joint.euler));
  }
}

}  // namespace coachline
