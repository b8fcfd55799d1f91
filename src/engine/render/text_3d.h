#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/renderer.h"

namespace coachline {

/// Text in the world, centred on its object and read by someone looking along the object's +z.
class Text3D : public Renderer {
 public:
  static constexpr bool kCloneable = true;

  Text3D();

  void Collect(DrawList& list) override;

  std::string text;
  Color color{1, 1, 1, 1};
  float height = 1;    ///< Of the letters' em, metres.
  float maxWidth = 0;  ///< Longer text shrinks to this; 0 is no limit.
  /// Longer text is cut off at `maxWidth` instead, and the material's "_VertexOffsetX", from -10
  /// to 10, slides it from its one end to its other.
  bool scrolls = false;
  bool bold = true;
  bool outlined = false;  ///< A dark edge, for text against any background.
  bool faceCamera = false;
  float maxDistance = 200;
  /// Nearer than this the text fades out, so that a camera passing through it isn't blinded.
  float minDistance = 0;

 private:
  void Repaint();

  std::string paintedText;
  Vec2 paintedEms{0};
  MaterialPtr painted;
};

}  // namespace coachline
