#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace coachline {

/// A parking box that completes a checkpoint once a bus spans both of its walls.
class TrailerBreakPoint : public Component {
 public:
  int m_ControlCount = 0;    // walls occupied
  bool m_breakable = false;  // both are
  Ref<GameObject> Projector;

  void CountWall(int change);
  void Completed();
};

/// One wall of a stop box: a trigger below its `TrailerBreakPoint`.
class TrailerBreakChecker : public Component, public ContactListener {
 public:
  bool once = true;  // the wall is free

  void OnTriggerEnter(Collider& other) override { SetOccupied(other, true); }
  void OnTriggerExit(Collider& other) override { SetOccupied(other, false); }
  void OnDisable() override;

 private:
  void SetOccupied(const Collider& by, bool occupied);
};

}  // namespace coachline
