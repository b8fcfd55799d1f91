/*
 * Lays one sprite on the ground ahead of the object, testing visibility first so that findGround
 * is only called for views that may show it.
 */
#include "engine/render/projector.h"

#include "engine/render/draw_list.h"
#include "engine/scene/game_object.h"

namespace coachline {

void Projector::Collect(DrawList& list) {
  const GameObject& object = Owner();
  const Vec3 origin = object.Position(), direction = object.Forward();
  const float reach = orthographicSize * std::max(aspectRatio, 1.0f) + distance;
  if (!material || !list.view.frustum.Touches(Bounds::Around(origin, Vec3(2 * reach)))) return;

  const std::optional<Ground> ground = findGround
                                           ? findGround(origin, direction)
                                           : Ground{origin + direction * distance, -direction};
  if (!ground) return;
  // The small lift keeps the sprite from fighting the ground for depth. Projecting the axes onto
  // the ground tilts the picture with the slope.
  list.AddSprite(*material, ground->point + ground->normal * 0.02f,
                 ProjectOnPlane(object.Right(), ground->normal) * (orthographicSize * aspectRatio),
                 ProjectOnPlane(object.Up(), ground->normal) * orthographicSize, kWhite);
}

}  // namespace coachline
