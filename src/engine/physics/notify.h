#pragma once

// Private to this folder.

#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/game_object.h"

namespace coachline {

/// Calls `tell` for each listener on a collider's object and on its body's object.
template <class Tell>
void NotifyListeners(Collider& collider, const Tell& tell) {
  GameObject& own = collider.Owner();
  GameObject& carrier = collider.Carrier();
  own.Notify<ContactListener>(tell);
  if (&carrier != &own) carrier.Notify<ContactListener>(tell);
}

}  // namespace coachline
