/*
 * Sends a camera's picture through working surfaces and shader passes before it reaches its
 * destination. Begin decides which effects apply, records them in the plan and says where to draw;
 * End takes the same camera, destination and plan, and composes the result in one pass. Both find
 * the surfaces by role and size, so cameras of equal size share them. Programs are kept by shader
 * file and defines, and surfaces until they have been idle for some frames.
 */
#include "engine/render/gl/effects_pass.h"

namespace coachline {
namespace {

using Reading = GpuResources::Reading;

constexpr int kSamples = 4;
constexpr int kIdleFramesKept = 300;
constexpr const char* kSmoothEdges = "#define SMOOTH_EDGES\n";

}  // namespace

const Surface& EffectsPass::ScratchFor(Role role, glm::ivec2 size) {
  // Halving or quartering a tiny picture can give 0, as 3 / 4 does, and a surface needs at least
  // one pixel.
  size = glm::max(size, 1);
  Scratch& entry = scratch[{role, size.x, size.y}];
  entry.idleFrames = 0;
  if (!entry.surface) {
    // Scene drawing needs a depth buffer; the surfaces of the later passes hold colour alone.
    const bool drawnInto = role == kPicture || role == kMultisampled;
    entry.surface = std::make_unique<Surface>(size, drawnInto ? Surface::kBoth : Surface::kColor,
                                              role == kMultisampled ? kSamples : 1);
  }
  return *entry.surface;
}

void EffectsPass::EndFrame() {
  // Dragging the window's edge leaves a trail of sizes, which must not pile up.
  const int kept = scratch.size() > 16 ? 2 : kIdleFramesKept;
  // A surface used in this frame counts 1 after this. With a limit of 2 it outlives one unused
  // frame and is freed at the end of the second.
  for (auto& [key, entry] : scratch) ++entry.idleFrames;
  std::erase_if(scratch, [&](const auto& entry) { return entry.second.idleFrames > kept; });
}

const Program& EffectsPass::Use(const char* file, const std::string& with) {
  // The program is built only if this file and these defines have not been met before.
  const Program& program =
      programs.try_emplace(file + with, "screen.vert", file, with).first->second;
  program.Use();
  return program;
}

Destination EffectsPass::Begin(const Camera& camera, Destination destination, bool smoothEdges,
                               Plan& plan) {
  const CameraEffects& effects = camera.effects;
  std::string& defines = plan.defines;
  bool& multisampled = plan.multisampled;
  // Clears whatever an earlier use left in the plan. The two references above still refer to its
  // members.
  plan = {};
  // Such a camera adds to what its destination already shows, which a working surface would not
  // contain. The empty plan makes End return at once.
  if (camera.background == Camera::Background::Keep) return destination;

  // Multisampling is nearly free on a graphics card and several times the cost without one.
  multisampled = smoothEdges && !gpu.Software();
  const bool graded = effects.saturation != 1 || effects.contrast != 1 || effects.vignette > 0 ||
                      effects.tint != kWhite;
  // At full blur, smoothing the edges as well would be wasted work.
  if (smoothEdges && !multisampled && effects.blur < 1) defines += kSmoothEdges;
  if (effects.blur > 0) defines += "#define BLUR\n";
  if (effects.motionBlur > 0) defines += "#define MOTION_BLUR\n";
  if (effects.ambientOcclusion > 0 && !camera.orthographic) defines += "#define OCCLUSION\n";
  if (graded) defines += "#define GRADE\n";
  if (multisampled) return ScratchFor(kMultisampled, destination.size);
  return defines.empty() ? destination : ScratchFor(kPicture, destination.size);
}

// Shrinks the picture to a half and then a quarter, then blurs it across and down. Two quarter
// surfaces take turns because a pass can't read the one that it writes.
const Surface& EffectsPass::Blurred(const Surface& picture, float amount) {
  const Surface& half = ScratchFor(kHalf, picture.size / 2);
  const Surface& small = ScratchFor(kSmall, picture.size / 4);
  const Surface& other = ScratchFor(kSmallToo, picture.size / 4);
  const auto pass = [&](const Surface& from, const Surface& to, Vec2 step) {
    Destination(to).Bind();
    const Program& program = step == Vec2(0) ? Use("effects.frag", "") : Use("blur.frag", "");
    glUniform2f(program.Uniform("stride"), step.x, step.y);
    gpu.Bind(kMainUnit, from.color, Reading::Flat);
    gpu.DrawScreen();
  };
  pass(picture, half, Vec2(0));
  pass(half, small, Vec2(0));
  // An amount of 0.5 gives a stride of 0.8 texels; dividing by the size turns that into texture
  // coordinates, 0.8 / 480 across for a picture 1920 wide.
  const Vec2 step = Lerp(0.4f, 1.2f, amount) / Vec2(small.size);
  pass(small, other, {step.x, 0});
  pass(other, small, {0, step.y});
  return small;
}

const Surface& EffectsPass::Occlusion(const Surface& picture, const Camera& camera) {
  const Surface& result = ScratchFor(kOcclusion, picture.size / 2);
  Destination(result).Bind();
  const Mat4 projection = camera.ProjectionMatrix();
  // A mirrored camera has a negative horizontal scale, and the lens needs its size alone.
  glUniform4f(Use("occlusion.frag", "").Uniform("lens"), std::abs(projection[0][0]),
              projection[1][1], camera.nearClip, camera.farClip);
  gpu.Bind(kMainUnit, picture.depth, Reading::Exact);
  gpu.DrawScreen();
  return result;
}

void EffectsPass::End(const Camera& camera, Destination destination, const Plan& plan) {
  const std::string& defines = plan.defines;
  const bool multisampled = plan.multisampled;
  if (defines.empty() && !multisampled) return;
  const CameraEffects& effects = camera.effects;
  const glm::ivec2 size = destination.size;
  // The same condition as in Begin, which must change with it, or the shader would expect a
  // texture that is not bound.
  const bool occluded = effects.ambientOcclusion > 0 && !camera.orthographic;
  const Surface& picture = ScratchFor(kPicture, size);
  if (multisampled) {
    // Other cameras may have been drawn since Begin.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, ScratchFor(kMultisampled, size).framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, picture.framebuffer);
    // Copying to a surface with single samples resolves the multisampled one. Depth goes along
    // only if the occlusion pass will read it.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y,
                      GL_COLOR_BUFFER_BIT | (occluded ? GL_DEPTH_BUFFER_BIT : 0), GL_NEAREST);
  }
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  // These passes bind framebuffers, programs and the main texture unit of their own, so they must
  // come before the destination, program and picture are bound below.
  if (effects.blur > 0) gpu.Bind(kSecondUnit, Blurred(picture, effects.blur).color, Reading::Flat);
  if (occluded) gpu.Bind(kThirdUnit, Occlusion(picture, camera).color, Reading::Flat);

  // One pass writes every pixel, flat ones as they are. Copying the picture first and shading only
  // the edges would save a software rasteriser nothing, as it runs a discarding shader on every
  // pixel all the same, and the copy would make it wait for the picture before going on.
  destination.Bind();
  const Program& program = Use("effects.frag", defines);
  glUniform2f(program.Uniform("pixel"), 1.0f / size.x, 1.0f / size.y);
  glUniform3f(program.Uniform("amounts"), effects.blur, effects.motionBlur,
              effects.ambientOcclusion);
  glUniform3f(program.Uniform("grade"), effects.saturation, effects.contrast, effects.vignette);
  glUniform3f(program.Uniform("tint"), effects.tint.r, effects.tint.g, effects.tint.b);
  gpu.Bind(kMainUnit, picture.color, Reading::Flat);
  gpu.DrawScreen();
}

}  // namespace coachline
