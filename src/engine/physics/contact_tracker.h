#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/physics/contact_listener.h"
#include "engine/scene/ref.h"

class btDiscreteDynamicsWorld;
class btManifoldPoint;
struct btCollisionObjectWrapper;

namespace coachline {

/// The friction of two colliders' materials where they touch.
float FrictionBetween(const Collider& a, const Collider& b);

/// Gives each contact its materials' friction, and reports a pair of bodies when it begins to
/// touch.
class ContactTracker {
 public:
  /// Advances Bullet's world while watching its contacts.
  void Simulate(btDiscreteDynamicsWorld& dynamics, float seconds);
  /// Tells the listeners about the contacts begun since the last report.
  void Report();
  /// A touch that Bullet does not see, as between a body that rides the ground and the ground. It
  /// begins and goes on as a contact would. `velocityOfB` is relative to `a`, and `normal` points
  /// from `b` towards `a`.
  void Touch(std::uint64_t idOfA, Collider& a, std::uint64_t idOfB, Collider& b, Vec3 point,
             Vec3 normal, Vec3 velocityOfB);

 private:
  using Key = std::pair<std::uint64_t, std::uint64_t>;

  struct Impact {
    Key key;
    Ref<Collider> a;
    Ref<Collider> b;
    Vec3 velocityOfB;  // relative to a
    std::vector<ContactPoint> points;
  };

  static bool OnContact(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                        const btCollisionObjectWrapper* b, int, int);

  std::map<Key, std::uint64_t> lastTouched;  // by report number
  std::vector<Impact> impacts;
  std::uint64_t round = 0;
  float stepSeconds = 0;
};

}  // namespace coachline
