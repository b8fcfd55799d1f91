#pragma once

#include <cstdint>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/fwd.h"
#include "engine/scene/component.h"

namespace coachline {

/// Treatments of a camera's finished picture. Each costs nothing at its default.
struct CameraEffects {
  float blur = 0;              ///< 0..1
  float motionBlur = 0;        ///< 0..1: streaks from the middle of the picture outwards.
  float ambientOcclusion = 0;  ///< 0..1
  float saturation = 1;
  float contrast = 1;
  float vignette = 0;  ///< 0..1
  Color tint{1, 1, 1, 1};
};

/// Draws the world as seen along its object's +z, to the screen or into a texture.
class Camera : public Component {
 public:
  enum class Background { Sky, Color, Keep };

  /// The enabled camera tagged "MainCamera", or null.
  static Camera* Main();

  /// Width over height of what it draws into.
  float Aspect() const;
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;
  /// x and y in 0..1 from the bottom left; z is the distance ahead, negative behind.
  Vec3 WorldToViewport(Vec3 point) const;

  /// Fills `target` with the next frame, even when disabled.
  void RenderOnce();

  void OnEnable() override;
  void OnDisable() override;

  float fieldOfView = 60;  ///< Vertical, degrees.
  bool orthographic = false;
  float orthographicSize = 5;  ///< Half the height, metres.
  float nearClip = 0.3f;
  float farClip = 400;
  uint32_t layerMask = ~0u;

  /// `Sky` falls back to the colour in a scene without one.
  Background background = Background::Sky;
  Color backgroundColor{0.05f, 0.07f, 0.12f, 1};
  bool fog = true;
  bool shadows = true;
  bool studioLight = false;  ///< Ignores the scene's sky and lights: for maps and portraits.
  bool mirrored = false;     ///< Swaps left and right.
  float detailScale = 1;     ///< Multiplies every drawing distance; small for mirrors.
  CameraEffects effects;

  TexturePtr target;      ///< A `Texture::RenderTarget`, or empty for the screen.
  int frameInterval = 1;  ///< A target is redrawn every so many frames.
  int order = 0;          ///< Lower numbers draw first.
  bool overWidgets = false;

 private:
  friend class FramePainter;

  bool targetDrawn = false;
};

}  // namespace coachline
