/*
 * Keeps the render system's list of enabled cameras, and turns a camera's settings and its
 * object's pose into the matrices for drawing and for finding where a world point falls in the
 * picture.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"

namespace coachline {

Camera* Camera::Main() {
  for (Camera* camera : GetSystem<RenderSystem>().cameras) {
    if (camera->Owner().tag == "MainCamera") return camera;
  }
  return nullptr;
}

void Camera::OnEnable() {
  targetDrawn = false;
  GetSystem<RenderSystem>().cameras.push_back(this);
}

void Camera::OnDisable() { std::erase(GetSystem<RenderSystem>().cameras, this); }

float Camera::Aspect() const {
  const Vec2 size =
      target ? Vec2(target->Width(), target->Height()) : Vec2(GetSystem<RenderSystem>().screenSize);
  return size.x / size.y;
}

Mat4 Camera::ViewMatrix() const {
  // The inverse of turning and then moving: a point is shifted by the negated position first, then
  // turned back.
  return glm::translate(glm::mat4_cast(Inverse(Owner().Rotation())), -Owner().Position());
}

Mat4 Camera::ProjectionMatrix() const {
  const float halfWidth = orthographicSize * Aspect();
  Mat4 projection =
      orthographic ? glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize,
                                     nearClip, farClip)
                   : glm::perspectiveLH_NO(fieldOfView * kDegToRad, Aspect(), nearClip, farClip);
  if (mirrored) projection[0][0] = -projection[0][0];
  return projection;
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec4 seen = ViewMatrix() * Vec4(point, 1);
  const Vec4 clip = ProjectionMatrix() * seen;
  return {Vec2(clip) / (clip.w == 0 ? 1e-6f : clip.w) * 0.5f + 0.5f, seen.z};
}

void Camera::RenderOnce() {
  std::vector<Ref<Camera>>& requested = GetSystem<RenderSystem>().requested;
  // Asking twice before a frame leaves one entry, and cameras that are gone are dropped.
  std::erase_if(requested, [&](Ref<Camera> other) { return !other || other.Get() == this; });
  requested.push_back(this);
}

}  // namespace coachline
