#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace coachline {

/// Owns one OpenGL name. It may outlive its context, as shared meshes and textures do.
class GlName {
 public:
  enum Kind { kBuffer, kTexture, kVertexArray, kFramebuffer, kRenderbuffer, kSampler, kProgram };

  explicit GlName(Kind kind);
  GlName(const GlName&) = delete;
  GlName& operator=(const GlName&) = delete;
  ~GlName();

  operator GLuint() const { return name; }  // NOLINT: it stands in for the name.

 private:
  Kind kind;
  GLuint name = 0;
  int context;
};

/// A linked pair of shaders from assets/shaders, each after common.glsl and the given #defines.
/// It is compiled and linked when first used, since a variant that is never drawn (the night
/// sky by day) would otherwise hold its compiled code for nothing.
class Program {
 public:
  Program(std::string_view vertexFile, std::string_view fragmentFile, std::string defines);

  void Use() const { glUseProgram(Linked()); }
  GLint Uniform(const char* uniform) const { return glGetUniformLocation(Linked(), uniform); }

 private:
  GLuint Linked() const;

  std::string vertexFile, fragmentFile, defines;
  mutable std::unique_ptr<GlName> name;
};

// The texture units of the samplers that the shaders call by these names.
enum TextureUnit { kMainUnit, kSecondUnit, kThirdUnit };

/// Somewhere to draw: a colour texture, a depth texture, or both.
struct Surface {
  /// `kShadowDepth` is depth alone in 16 bits, which over a shadow map's few dozen metres still
  /// tells depths a millimetre apart, at half the room.
  enum Parts { kColor = 1, kDepth = 2, kBoth = 3, kShadowDepth = 6 };

  /// With more than one sample it can only be drawn into and resolved, not read as textures.
  Surface(glm::ivec2 size, Parts parts, int samples = 1);

  /// Gives one made without depth its depth, once something is drawn into it that needs one.
  void AddDepth();

  glm::ivec2 size;
  GlName framebuffer{GlName::kFramebuffer};
  GlName color;
  GlName depth;

 private:
  int samples;
  bool hasDepth = false;
};

/// A framebuffer, the window's included, and its size.
struct Destination {
  Destination(GLuint framebuffer, glm::ivec2 size) : framebuffer(framebuffer), size(size) {}
  Destination(const Surface& surface) : Destination(surface.framebuffer, surface.size) {}  // NOLINT

  void Bind() const;

  GLuint framebuffer;
  glm::ivec2 size;
};

inline void SetEnabled(GLenum capability, bool on) {
  on ? glEnable(capability) : glDisable(capability);
}

}  // namespace coachline
