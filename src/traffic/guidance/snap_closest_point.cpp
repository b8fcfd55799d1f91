/*
 * Attaches its object to a road point by growing a trigger box until it touches one. Each search
 * starts in SnapTheClosestPoint, and Grow enlarges the box until OnTriggerEnter accepts a point
 * and sets _isSnapped, which ends the loop. For the player's snapper, Update starts a new search
 * once the bus has moved away.
 */
#include "traffic/guidance/snap_closest_point.h"

#include "core/the_manager.h"
#include "engine/base/random.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "traffic/guidance/path_finder.h"
#include "traffic/traffic_layers.h"

namespace coachline {

void SnapClosestPoint::Awake() {
  _col = Owner().Get<BoxCollider>();
  Owner().Get<RigidBody>()->SetKinematic();
}

void SnapClosestPoint::OnEnable() {
  _layer = layer;
  _lastPlayerPos = TheManager::carObject->Position();
  if (!isTarget) Owner().SetPosition(_lastPlayerPos);
  _col->SetSize(initialSize);  // hiding may have cut a search short
  SnapTheClosestPoint();
}

void SnapClosestPoint::SnapTheClosestPoint() {
  _isSnapped = false;
  search = StartSequence(Grow());
}

Sequence SnapClosestPoint::Grow() {
  // With the defaults the box reaches 2, 4, 8, 16 and 32 times initialSize, one tick apart. It
  // shrinks back even if nothing was touched.
  for (int i = 0; i < maxTrying && !_isSnapped; ++i) {
    _col->SetSize(_col->Size() * sizeMultiplier);
    co_await NextTick();
  }
  _col->SetSize(initialSize);
}

void SnapClosestPoint::Update() {
  if (isTarget) return;
  const Vec3 bus = TheManager::carObject->Position();
  // A search that finds nothing leaves the snapper where the bus was, so the next one waits until
  // the bus is beyond distanceToPlayer from there.
  if (!search.Running() && Distance(Owner().Position(), _lastPlayerPos) > distanceToPlayer) {
    Owner().SetPosition(bus);
    if (Distance(bus, _startPos) > 0.5f) SnapTheClosestPoint();
  }
  _lastPlayerPos = bus;
}

void SnapClosestPoint::OnTriggerEnter(Collider& other) {
  GameObject& touched = other.Owner();
  if (!isTarget) {
    SetLayer();
  } else if (touched.tag == "TechValley") {
    PathFinder::Instance->TechValleyAlternaviveRoad->SetActive(true);
  }
  if (_isSnapped || !(_layer & MaskOf(touched.Layer()))) return;
  // Null at the first snap, in which case no travelled point is reported.
  const Ref<GameObject> left = std::exchange(_currentSnap, touched);
  _isSnapped = true;
  _startPos = touched.Position();
  Owner().SetPosition(_startPos);
  _col->SetSize(initialSize);
  // Reported after the snap, so that a restart which it sets off begins at the new point.
  if (!isTarget && left) PathFinder::Instance->UpdateTraveledPoints(*left, {}, false);
}

void SnapClosestPoint::SetLayer() {
  const auto reach = static_cast<float>(radius);
  // The random offset and the sampling reach add up: with a radius of 2, ground up to 4 m from the
  // bus can decide the mask.
  const auto ground = navigation::SamplePosition(
      TheManager::carObject->Position() + Random().InsideUnitSphere() * reach, reach);
  // Without ground, or on an area not tested below, the previous mask stays in force.
  if (!ground) return;
  if (ground->area == kIncomingArea) _layer = MaskOf(kNavIncomingLayer, kNavWalkableLayer);
  if (ground->area == kOutgoingArea) _layer = MaskOf(kNavOutgoingLayer, kNavWalkableLayer);
  if (ground->area == kWalkableArea) {
    _layer = MaskOf(kNavIncomingLayer, kNavOutgoingLayer, kNavWalkableLayer);
  }
}

}  // namespace coachline
