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

/// Gives each contact its materials' friction, and reports a pair of bodies when it begins to
/// touch.
class ContactTracker {
 public:
  /// Advances Bullet's world while watching its contacts.
  void Simulate(btDiscreteDynamicsWorld& dynamics, float seconds);
  /// Tells the listeners about the contacts begun since the last report.
  void Report();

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
