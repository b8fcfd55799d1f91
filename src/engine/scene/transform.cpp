// The transform of `GameObject`. World values are worked out when asked for, and kept.

#include "engine/scene/transform.h"

#include "engine/scene/game_object.h"

namespace coachline {

void GameObject::Moved() {
  // A tree that moves once, as a scene's root while it is built, is walked, not listed.
  if (!toldListed && !walkingTold && std::exchange(movedSinceChange, true)) ListTold();
  TellMoved();
}

void GameObject::TellMoved() {
  if (toldListed && !walkingTold) {
    // A mover may only make a note: should it change a tree, the list goes stale but is not
    // rebuilt while it is walked, and a move of this object meanwhile walks the tree.
    walkingTold = true;
    struct Done {
      bool& walking;
      ~Done() { walking = false; }
    } done{walkingTold};
    for (const Told& step : memo->told) {
      if (step.object) {
        step.object->stale = true;
      } else {
        step.mover->OnMoved();
      }
    }
    return;
  }
  stale = true;
  for (GameObject* child : children) child->TellMoved();
  // By index: a mover may only make a note, but the list must not be walked as it changes.
  for (std::size_t i = 0; i < movers.size(); ++i) movers[i]->OnMoved();
}

GameObject::MoveMemo& GameObject::Memo() const {
  if (!memo) memo = std::make_unique<MoveMemo>();
  return *memo;
}

void GameObject::ListTold() {
  std::vector<Told>& told = Memo().told;
  told.clear();
  const auto list = [&told](const auto& self, GameObject& object) -> void {
    told.push_back({&object, nullptr});
    for (GameObject* child : object.children) self(self, *child);
    for (Component* mover : object.movers) told.push_back({nullptr, mover});
  };
  list(list, *this);
  toldListed = true;
}

void GameObject::TreeChanged() {
  for (GameObject* object = this; object; object = object->parent) {
    object->toldListed = false;
    object->movedSinceChange = false;
  }
}

void GameObject::ListMovers() {
  movers.clear();
  for (const auto& component : components) {
    if (component->running && component->WatchesMoves()) movers.push_back(component.get());
  }
  TreeChanged();
}

void GameObject::UpdateWorldTransform() const {
  worldMatrix = Compose(localPosition, localRotation, localScale);
  worldRotation = localRotation;
  if (parent) {
    worldMatrix = BelowParent(parent->WorldMatrix(), worldMatrix);
    worldRotation = parent->worldRotation * localRotation;
  }
  stale = false;
  if (memo) memo->inverseStale = true;
}

void GameObject::SetLocalPose(Vec3 position, Quat rotation) {
  if (position == localPosition && rotation == localRotation) return;
  localPosition = position;
  if (rotation != localRotation) localRotation = glm::normalize(rotation);
  Moved();
}

void GameObject::SetLocalPosition(Vec3 position) { SetLocalPose(position, localRotation); }
void GameObject::SetLocalRotation(Quat rotation) { SetLocalPose(localPosition, rotation); }

void GameObject::SetLocalScale(Vec3 scale) {
  if (std::exchange(localScale, scale) != scale) Moved();
}

Quat GameObject::Rotation() const {
  if (stale) UpdateWorldTransform();
  return worldRotation;
}

Vec3 GameObject::WorldScale() const {
  if (!parent) return localScale;
  const Mat4& matrix = WorldMatrix();
  const Mat3 axes = glm::mat3_cast(worldRotation);
  return {Dot(axes[0], Vec3(matrix[0])), Dot(axes[1], Vec3(matrix[1])),
          Dot(axes[2], Vec3(matrix[2]))};
}

void GameObject::SetPosition(Vec3 position) {
  SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void GameObject::SetRotation(Quat rotation) {
  SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void GameObject::SetPose(Vec3 position, Quat rotation) {
  if (!parent) return SetLocalPose(position, rotation);
  SetLocalPose(parent->InverseTransformPoint(position), Inverse(parent->Rotation()) * rotation);
}

void GameObject::LookAt(Vec3 point, Vec3 up) {
  if (point != Position()) SetRotation(LookRotation(point - Position(), up));
}

Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
  const Mat4& matrix = WorldMatrix();
  MoveMemo& kept = Memo();
  if (kept.inverseStale) {
    const Mat3 axes(matrix);
    // A flattened object has no inverse; everything then lands on its origin.
    kept.flattened = glm::determinant(axes) == 0;
    if (!kept.flattened) kept.inverseAxes = glm::inverse(axes);
    kept.inverseStale = false;
  }
  if (kept.flattened) return kZero;
  return kept.inverseAxes * (world - Vec3(matrix[3]));
}

}  // namespace coachline
