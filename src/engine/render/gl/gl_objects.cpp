/*
 * Wraps OpenGL objects so that their lifetime follows C++ ownership, and builds shader programs
 * and drawing surfaces on top of them. A program's first use compiles both stages, links them and
 * keeps the result; later uses get the kept name. A surface creates its names, then gives storage
 * to the parts asked for while its framebuffer is bound. Code here that may run between other
 * draws puts back the current program or framebuffer that it found.
 */
#include "engine/render/gl/gl_objects.h"

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

#include "engine/base/assets.h"
#include "engine/render/graphics_context.h"

namespace coachline {
namespace {

// The version line must come first in the source. The defines run straight into common.glsl, so a
// non-empty set has to end with its own newline. The #line makes the numbers in compile errors
// count from the top of `file`.
void Compile(GLuint program, GLenum stage, std::string_view file, const std::string& defines) {
  const std::string source =
      fmt::format("#version 300 es\n{}{}\n#line 1\n{}", defines, ReadAsset("shaders/common.glsl"),
                  ReadAsset(fmt::format("shaders/{}", file)));
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  char problem[1024] = "";
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  glGetShaderInfoLog(shader, sizeof problem, nullptr, problem);
  glAttachShader(program, shader);
  // An attached shader is only marked for deletion here and goes with its program, so the throw
  // below leaks nothing.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(fmt::format("shaders/{}: {}", file, problem));
}

// Works on the framebuffer bound at the time. `name` must be a renderbuffer for more than one
// sample and a texture otherwise. Texture storage set this way is immutable, so a texture can pass
// through here only once.
void Attach(GLuint name, GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
  if (samples > 1) {
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, name);
  } else {
    glBindTexture(GL_TEXTURE_2D, name);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, name, 0);
  }
}

}  // namespace

GlName::GlName(Kind kind) : kind(kind), context(GraphicsContextId()) {
  switch (kind) {
    case kBuffer:
      glGenBuffers(1, &name);
      break;
    case kTexture:
      glGenTextures(1, &name);
      break;
    case kVertexArray:
      glGenVertexArrays(1, &name);
      break;
    case kFramebuffer:
      glGenFramebuffers(1, &name);
      break;
    case kRenderbuffer:
      glGenRenderbuffers(1, &name);
      break;
    case kSampler:
      glGenSamplers(1, &name);
      break;
    case kProgram:
      name = glCreateProgram();
      break;
  }
}

GlName::~GlName() {
  // Names are plain numbers that another context may have given to its own objects, so deleting
  // one there could destroy something unrelated.
  if (context != GraphicsContextId()) return;
  switch (kind) {
    case kBuffer:
      glDeleteBuffers(1, &name);
      break;
    case kTexture:
      glDeleteTextures(1, &name);
      break;
    case kVertexArray:
      glDeleteVertexArrays(1, &name);
      break;
    case kFramebuffer:
      glDeleteFramebuffers(1, &name);
      break;
    case kRenderbuffer:
      glDeleteRenderbuffers(1, &name);
      break;
    case kSampler:
      glDeleteSamplers(1, &name);
      break;
    case kProgram:
      glDeleteProgram(name);
      break;
  }
}

Program::Program(std::string_view vertexFile, std::string_view fragmentFile, std::string defines)
    : vertexFile(vertexFile), fragmentFile(fragmentFile), defines(std::move(defines)) {}

// `name` is set only after a successful link, so a failure throws, frees the half-made program and
// leaves the next use to try again.
GLuint Program::Linked() const {
  if (name) return *name;
  auto linking = std::make_unique<GlName>(GlName::kProgram);
  Compile(*linking, GL_VERTEX_SHADER, vertexFile, defines);
  Compile(*linking, GL_FRAGMENT_SHADER, fragmentFile, defines);
  glLinkProgram(*linking);
  GLint linked = 0;
  glGetProgramiv(*linking, GL_LINK_STATUS, &linked);
  if (!linked) {
    char problem[1024] = "";
    glGetProgramInfoLog(*linking, sizeof problem, nullptr, problem);
    throw std::runtime_error(fmt::format("shaders/{}: {}", fragmentFile, problem));
  }
  // Linking may happen in the middle of drawing with another program.
  GLint current = 0;
  glGetIntegerv(GL_CURRENT_PROGRAM, &current);
  glUseProgram(*linking);
  // glUniform1i writes to the program in use, hence the switch. A sampler that a shader lacks has
  // location -1, which is ignored.
  glUniform1i(glGetUniformLocation(*linking, "mainUnit"), kMainUnit);
  glUniform1i(glGetUniformLocation(*linking, "secondUnit"), kSecondUnit);
  glUniform1i(glGetUniformLocation(*linking, "thirdUnit"), kThirdUnit);
  glUseProgram(current);
  name = std::move(linking);
  // The compiler's own functions (5 MiB) are let go at once, so that the pixel work the
  // rasteriser compiles when the program is first drawn reuses their room rather than adding to
  // it: a scene's first frame peaks 4 to 5 MiB lower. Making them again costs each later
  // program about 3.5 ms, in the frames that link.
  glReleaseShaderCompiler();
  return *name;
}

Surface::Surface(glm::ivec2 size, Parts parts, int samples)
    : size(size),
      color(samples > 1 ? GlName::kRenderbuffer : GlName::kTexture),
      depth(samples > 1 ? GlName::kRenderbuffer : GlName::kTexture),
      samples(samples) {
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glActiveTexture(GL_TEXTURE0);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  if (parts & kColor) Attach(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
  if (parts & kDepth) {
    // kShadowDepth is 6, which contains the kDepth bit (2) but not kColor (1), so it gets here
    // without a colour part and only the equality tells it from ordinary depth.
    const GLenum format = parts == kShadowDepth ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24;
    Attach(depth, GL_DEPTH_ATTACHMENT, format, size, samples);
    hasDepth = true;
  }
  const GLfloat clear[4] = {};
  if (parts & kColor) glClearBufferfv(GL_COLOR, 0, clear);
  glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

void Surface::AddDepth() {
  // A second call, or one on a surface made with depth, stops here, before Attach could set the
  // storage again.
  if (std::exchange(hasDepth, true)) return;
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glActiveTexture(GL_TEXTURE0);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  Attach(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
  glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

void Destination::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // The viewport belongs to the context rather than the framebuffer, so it is set with each bind.
  glViewport(0, 0, size.x, size.y);
}

}  // namespace coachline
