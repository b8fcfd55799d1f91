#pragma once

#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/fwd.h"

namespace coachline {

/// How a surface answers light. The first three are the cheap ones, for scenery.
enum class Shader {
  Lit,           ///< Matt.
  SelfLit,       ///< Matt, and glows in its own colour by `intensity`.
  Unlit,         ///< Its colour as it stands.
  Paint,         ///< Gloss, metal and the sky's reflection: paint, chrome, water, polished floors.
  PaintOverlay,  ///< Paint under a tinted overlay texture.
  Glass,         ///< Reflects, and lets through what `color`'s alpha leaves.
};

enum class Blend { Opaque, Cutout, Alpha, Additive };

/// The look of a surface: `color` x `texture` x the vertex colour, under a shader. Everything
/// that holds the same material changes with it.
class Material {
 public:
  static MaterialPtr Make(Shader shader, Color color = {1, 1, 1, 1}, TexturePtr texture = {},
                          Blend blend = Blend::Opaque);
  /// One shared white matt material, for meshes that carry their colours in their vertices.
  static const MaterialPtr& VertexColors();

  /// A private copy, named with " (Instance)" added.
  MaterialPtr Copy() const;

  // The fields below by name, for looks that are data. An unknown name is logged as an error.
  void SetFloat(std::string_view property, float value);
  float GetFloat(std::string_view property) const;
  void SetColor(std::string_view property, Color value);
  Color GetColor(std::string_view property) const;
  void SetTexture(std::string_view property, TexturePtr value);
  TexturePtr GetTexture(std::string_view property) const;

  std::string name;
  Shader shader = Shader::Lit;
  Blend blend = Blend::Opaque;

  Color color{1, 1, 1, 1};  ///< "_Color"
  float alpha = 1;          ///< "_Alpha": fades a blended material.
  TexturePtr texture;       ///< "_MainTex"
  Vec2 tiling{1, 1};
  Vec2 offset{0, 0};
  float vertexOffsetX = 0;  ///< "_VertexOffsetX": scrolls a `Text3D` within its box.

  float glossiness = 0.7f;            ///< "_Glossiness": the sun's highlight.
  float reflectionGlossiness = 0.7f;  ///< "_ReflectionGlossiness": the sky's reflection.
  float metallic = 0;                 ///< "_Metallic"
  TexturePtr overlay;                 ///< "_OverlayMainTex"
  Color overlayColor{1, 1, 1, 1};     ///< "_OverlayColor"

  float intensity = 1;  ///< "_Intensity": a self-lit surface's glow.
  /// Above 0, only parts brighter than this glow: lit windows in a darker wall.
  float glowThreshold = 0;

  bool doubleSided = false;
  bool fog = true;
  bool wettable = false;  ///< Darkens as the sky grows foggy.
  /// Metres by which the surface is drawn nearer than it is, so that markings never flicker.
  float depthBias = 0;
  /// Lower numbers draw first, among the opaque and among the blended.
  int order = 0;
};

}  // namespace coachline
