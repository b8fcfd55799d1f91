#pragma once

#include "engine/scene/game_object.h"

namespace coachline {

/// Shows or hides a piece that a scene or a bus may lack.
inline void ShowIfPresent(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

inline void ShowAll(const RefList<GameObject>& objects, bool shown) {
  for (const auto& object : objects) ShowIfPresent(object, shown);
}

}  // namespace coachline
