/*
 * Draws a frame: requested pictures first, then the screen's cameras in order, with other cameras'
 * targets fitted in around them, then the widgets and the cameras above those. For each camera it
 * collects what the view can see, draws the shadow map, the opaque things, the sky and the blended
 * things, and finishes with the effects. Drawing one camera can draw others in the middle, and
 * they share the uniform buffer, the shadow map and OpenGL's state, so the order of the steps
 * matters.
 */
#include "engine/render/gl/frame_painter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/graphics_context.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sky.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"

namespace coachline {
namespace {

constexpr size_t kMaxLampsInView = 32;
constexpr float kShadowCasterReachMetres = 120;
/// In the thickest fog the haze is complete at this share of the far clip.
constexpr float kFoggyReach = 0.55f;

Lamp Describe(const Light& light) {
  const Vec3 at = light.Owner().Position(), forward = light.Owner().Forward();
  // A point lamp has no direction and a constant of 1, so its cone term is 1 everywhere.
  Lamp lamp{{at, 1 / (light.range * light.range)},
            {kZero, 1},
            {ToLinear(light.color) * light.intensity, 0},
            Bounds::Around(at, Vec3(2 * light.range))};
  if (light.kind != Light::Kind::Spot) return lamp;
  // The limit keeps the cosine of the half angle above zero.
  const float halfAngle = std::min(light.spotAngle, 170.0f) / 2 * kDegToRad;
  const float edge = std::cos(halfAngle);
  // Dotted with a unit direction and 1, this gives 0 at the cone's rim and passes 1 at 70% of the
  // way in cosine to the axis. For a spot of 120 degrees the edge is 0.5 and the divisor 0.35, so
  // the axis gives about 1.43.
  lamp.direction = Vec4(forward, -edge) / (0.7f * (1 - edge));
  // The half size of a box round the cone's circular rim, for a range of 1. A disc facing along z
  // extends in x and y but not in z. Rounding could make the difference slightly negative, hence
  // the maximum.
  const Vec3 rim = glm::sqrt(glm::max(1.0f - forward * forward, 0.0f)) * std::sin(halfAngle);
  lamp.reach = Bounds::Around(at + forward * (light.range * edge), rim * (2 * light.range));
  lamp.reach.Add(at);
  lamp.reach.Add(at + forward * light.range);
  return lamp;
}

ViewUniforms UniformsFor(const Camera& camera, const Mat4& projection, const Atmosphere& air) {
  const Quat rotation = camera.Owner().Rotation();
  // Undoes the projection's scale, so that a screen position becomes a ray: a vertical field of 60
  // degrees has a scale of about 1.73, and the top edge lies 0.58 up for each metre ahead. A
  // flipped projection flips the rays too.
  const Vec3 spread(1 / projection[0][0], 1 / projection[1][1], 1);
  // Spare fourth components carry single values. With a far clip of 400, the haze is complete at
  // 392 metres in clear air and at 220 in the thickest fog.
  return {
      .viewProjection = projection * camera.ViewMatrix(),
      .screenToRay = Compose(kZero, rotation, spread),
      .eye = {camera.Owner().Position(), !camera.orthographic},
      .forward = {rotation * kForward, camera.nearClip},
      .towardsLight = {air.towardsLight, 0},
      .light = {air.light, 0},
      .ambientAbove = {air.ambientAbove, 0},
      .ambientBelow = {air.ambientBelow, 0},
      .zenith = {air.zenith, !air.hasSky},
      .horizon = {air.horizon, 1 / (camera.farClip * Lerp(0.98f, kFoggyReach, air.fogginess))},
      .glare = {air.glare, air.stars},
      .cloudLit = {air.cloudLit, air.cloudCover},
      .cloudShade = {air.cloudShade, air.cloudDrift},
      .weather = {air.fogginess, 0, 0, 0},
  };
}

Image ReadPixels(Destination from) {
  from.Bind();
  Image image(from.size.x, from.size.y);
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  return image;
}

}  // namespace

std::unique_ptr<FramePainter> FramePainter::Make(RenderSystem& system) {
  // OpenGL calls need a current context, so it comes before the painter.
  EnsureGraphicsContext();
  return std::unique_ptr<FramePainter>(new FramePainter(system));
}

Destination FramePainter::Screen() {
  if (HasWindowContext()) return {0, system.screenSize};
  // Without a window the screen is a surface of our own, made again when the size changes. It
  // starts without depth, which DrawCamera adds when it draws straight into it.
  if (!offScreen || offScreen->size != system.screenSize) {
    offScreen.emplace(system.screenSize, Surface::kColor);
  }
  return *offScreen;
}

DrawStats FramePainter::DrawFrame(bool everything) {
  gpu.stats = {};
  ++frame;
  system.Settle();
  // The list is emptied before drawing, so each request is met once and one made meanwhile waits
  // for the next frame. The references turn null for cameras that are gone.
  for (const Ref<Camera>& camera : std::exchange(system.requested, {})) {
    if (camera && camera->target) DrawCamera(*camera);
  }
  std::vector<Camera*> cameras = system.cameras;
  // Cameras of equal order keep the order in which they were enabled.
  std::ranges::stable_sort(cameras, {}, &Camera::order);
  long turn = frame;  // Staggers the targets that are not redrawn every frame.
  std::vector<Camera*> targets;
  for (Camera* camera : cameras) {
    if (!camera->target) continue;
    // The turn advances for each camera with a target, drawn or not. In frame 10, three with an
    // interval of 3 get turns 11, 12 and 13, and the second is due; in frame 11 it is the first.
    const bool due = ++turn % std::max(camera->frameInterval, 1) == 0;
    if (due || everything || !camera->targetDrawn) targets.push_back(camera);
  }

  // A camera that covers the screen hides all those before it.
  std::erase_if(cameras, [](const Camera* camera) { return camera->target != nullptr; });
  const auto covers = [](const Camera* camera) {
    return !camera->overWidgets && camera->background != Camera::Background::Keep;
  };
  // The widgets are laid out while a software rasteriser draws the picture, and drawn straight
  // after its effects, in the same part of the work as they are: each part costs its threads a
  // meeting.
  OverlayList list(Vec2(system.screenSize));
  bool laidOut = false;
  const auto layOut = [&] {
    for (const auto& paint : system.overlays) paint(list);
    laidOut = true;
  };
  auto left = std::ranges::count_if(cameras, covers);
  // With no camera to cover the screen, the last frame would show through, so it is cleared to
  // black.
  if (left == 0) {
    Screen().Bind();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  for (Camera* camera : cameras) {
    // Counts the covering cameras still to come. Of cover, keep, cover, keep, the count falls from
    // 2 to 0 at the third, so the third and fourth are drawn.
    left -= covers(camera);
    if (left == 0 && !camera->overWidgets) DrawCamera(*camera, targets, layOut);
  }
  // The first screen camera drawn empties this list, so targets remain here only if none was
  // drawn.
  for (Camera* camera : targets) DrawCamera(*camera);
  // Needed when no screen camera was drawn, for then nothing has called it.
  if (!laidOut) layOut();
  Screen().Bind();
  overlay.Draw(list);
  for (Camera* camera : cameras) {
    if (camera->overWidgets) DrawCamera(*camera);
  }
  effects.EndFrame();
  gpu.EndFrame();
  // A software rasteriser starts on the last part now, and the game may tick while it draws.
  if (gpu.Software()) glFlush();
  return gpu.stats;
}

// Starts from the sky's air, or the studio's without one, and lets a sun light replace the
// direction, light and shadows. The sun's own ambient colours count only where there is no sky. If
// there are several suns, the last one listed wins.
Atmosphere FramePainter::AtmosphereFor(const Camera& camera) const {
  if (camera.studioLight) return Atmosphere::Studio();
  Atmosphere air = Sky::Current() ? Sky::Current()->CurrentAtmosphere() : Atmosphere::Studio();
  for (const Light* light : system.lights) {
    if (light->kind != Light::Kind::Sun) continue;
    air.towardsLight = -light->Owner().Forward();
    air.light = ToLinear(light->color) * light->intensity;
    air.shadows = light->shadows;
    if (air.hasSky) continue;
    air.ambientAbove = ToLinear(light->ambientAbove);
    air.ambientBelow = ToLinear(light->ambientBelow);
  }
  return air;
}

std::vector<Lamp> FramePainter::LampsFor(const Camera& camera, const View& view) const {
  std::vector<Lamp> lamps;
  for (const Light* light : system.lights) {
    if (camera.studioLight || light->kind == Light::Kind::Sun || light->intensity <= 0) continue;
    // Lamps out of view are dropped before the limit is applied, so they can't crowd out visible
    // ones. Past the limit, the nearest to the camera stay.
    if (const Lamp lamp = Describe(*light); view.frustum.Touches(lamp.reach)) lamps.push_back(lamp);
  }
  std::ranges::sort(lamps, {}, [&](const Lamp& l) { return Distance(l.position, view.position); });
  lamps.resize(std::min(lamps.size(), kMaxLampsInView));
  return lamps;
}

DrawList FramePainter::Collect(const Camera& camera, const View& view) const {
  DrawList list(view);
  const auto offer = [&](Renderer& renderer) {
    if (view.shadowPass && !renderer.castShadows) return;
    // The shift comes before the mask: layer 3 is drawn if bit 3 of the camera's mask is set.
    if (camera.layerMask >> renderer.Owner().Layer() & 1) renderer.Collect(list);
  };
  for (Renderer* renderer : system.renderers) offer(*renderer);
  system.still.ForEachSeen(view, offer);
  return list;
}

void FramePainter::Upload(const ViewUniforms& uniforms) {
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, uniformBuffer);
  // Binding the indexed point above also binds the general one that this call fills. One buffer
  // serves every picture, so a camera must upload its uniforms again after its shadows or another
  // camera have been drawn.
  glBufferData(GL_UNIFORM_BUFFER, sizeof uniforms, &uniforms, GL_STREAM_DRAW);
}

// The view is a copy, turned here into the light's; the uniforms are the camera's own, and gain
// the matrix and texel sizes for reading the map.
Frustum FramePainter::DrawShadows(const Camera& camera, View view, ViewUniforms& uniforms) {
  const int texels = system.quality.shadowMapSize;
  if (!shadowMap || shadowMap->size.x != texels)
    shadowMap.emplace(glm::ivec2(texels), Surface::kShadowDepth);

  // The map moves by whole texels, or the edges of shadows would crawl.
  const float radius = 0.6f * std::min(system.quality.shadowDistance, camera.farClip);
  const float texel = 2 * radius / static_cast<float>(texels);
  const Quat intoLight = Inverse(LookRotation(-Vec3(uniforms.towardsLight)));
  const Vec3 centre = intoLight * (view.position + view.forward * (radius * 0.7f));
  const Mat4 toLight = Compose(-glm::round(centre / texel) * texel, intoLight);
  // The near plane lies behind the centre, towards the light, so that tall or distant things
  // outside the area can still cast shadows into it.
  const Mat4 projection =
      glm::orthoLH_NO(-radius, radius, -radius, radius, -kShadowCasterReachMetres, 2 * radius);

  ViewUniforms forLight = uniforms;
  forLight.viewProjection = projection * toLight;
  // Clip space runs from -1 to 1 and texture coordinates from 0 to 1, hence the half scale and
  // half offset.
  uniforms.worldToShadow = Compose(Vec3(0.5f), kNoRotation, Vec3(0.5f)) * forLight.viewProjection;
  uniforms.towardsLight.w = texel;
  uniforms.light.w = 1 / static_cast<float>(texels);
  view.frustum = Frustum(forLight.viewProjection);
  view.shadowPass = true;

  const DrawList list = Collect(camera, view);
  Upload(forLight);
  Destination(*shadowMap).Bind();
  glClear(GL_DEPTH_BUFFER_BIT);
  scene.Prepare(list, {});
  scene.DrawOpaque();
  return view.frustum;
}

void FramePainter::DrawTargetsShown(std::vector<Camera*>& targets, const DrawList& list) {
  const auto shown = [&](const Camera* camera) {
    const Texture* target = camera->target.get();
    const auto uses = [&](const Material* m) {
      return m->texture.get() == target || m->overlay.get() == target;
    };
    return std::ranges::any_of(list.items, [&](const auto& item) { return uses(item.material); }) ||
           std::ranges::any_of(list.loose, [&](const auto& loose) { return uses(loose.material); });
  };
  // One of the screen's size would share working surfaces with the picture in progress.
  const auto now = [&](const Camera* camera) {
    return shown(camera) ||
           glm::ivec2(camera->target->Width(), camera->target->Height()) == system.screenSize;
  };
  const auto later = std::ranges::stable_partition(targets, now);
  // Copied out before the erasure, which would otherwise leave nothing to draw from.
  const std::vector<Camera*> first(targets.begin(), later.begin());
  targets.erase(targets.begin(), later.begin());
  // Each is drawn with an empty list of targets, so two mirrors that show each other don't
  // recurse; one shows the other's earlier picture.
  for (Camera* camera : first) DrawCamera(*camera);
}

void FramePainter::DrawCamera(Camera& camera) {
  std::vector<Camera*> none;
  DrawCamera(camera, none);
}

void FramePainter::DrawCamera(Camera& camera, std::vector<Camera*>& targets,
                              const std::function<void()>& meanwhile) {
  const GameObject& object = camera.Owner();
  // A position that is not a finite number would spoil the matrices. The target is not marked as
  // drawn, so it is tried again in the next frame.
  if (!IsFinite(object.Position())) return;
  camera.targetDrawn = true;
  const Atmosphere air = AtmosphereFor(camera);
  // Textures have their top row first, the other way up from the screen.
  Mat4 projection = camera.ProjectionMatrix();
  if (camera.target) projection[1][1] = -projection[1][1];
  ViewUniforms uniforms = UniformsFor(camera, projection, air);
  const View view{Frustum(uniforms.viewProjection),
                  object.Position(),
                  object.Right(),
                  object.Up(),
                  object.Forward(),
                  camera.detailScale * system.quality.lodBias,
                  camera.orthographic};

  // What this picture shows of other cameras' targets must be drawn first. The rest are drawn
  // while the rasteriser is busy with this picture, when it has no graphics card to do so.
  const DrawList list = Collect(camera, view);
  DrawTargetsShown(targets, list);

  // Set after the targets above, because their effects pass may leave the depth test off and their
  // blended drawing leaves blending on.
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  std::optional<Frustum> shadowed;
  if (system.quality.shadows && camera.shadows && air.shadows && !camera.orthographic) {
    shadowed = DrawShadows(camera, view, uniforms);
  }

  const Destination destination = camera.target ? gpu.SurfaceOf(*camera.target) : Screen();
  const bool smoothEdges = system.quality.smoothEdges && !(camera.target && gpu.Software());
  EffectsPass::Plan plan;
  const Destination drawn = effects.Begin(camera, destination, smoothEdges, plan);
  // Smoothed edges draw the picture elsewhere first, so the screen needs a depth only without.
  if (offScreen && drawn.framebuffer == offScreen->framebuffer) offScreen->AddDepth();
  drawn.Bind();
  const bool skyShown = air.hasSky && camera.background == Camera::Background::Sky;
  const bool filled = !skyShown && camera.background != Camera::Background::Keep;
  const Color fill = camera.backgroundColor.Shaded(camera.backgroundColor.a);
  glClearColor(fill.r, fill.g, fill.b, fill.a);
  // Depth is cleared even when the colour is kept, so a later camera draws over the picture
  // instead of being hidden by it. Where a sky is shown, it fills the pixels that the scene
  // leaves.
  glClear(GL_DEPTH_BUFFER_BIT | (filled ? GL_COLOR_BUFFER_BIT : 0));
  Upload(uniforms);
  if (shadowed) gpu.Bind(kThirdUnit, shadowMap->depth, GpuResources::Reading::Shadow);

  const std::vector<Lamp> lamps = LampsFor(camera, view);
  // Mirroring and the upside-down rows of a target each reverse the winding of triangles, so doing
  // both cancels out.
  scene.Prepare(list, {.shadowed = shadowed ? &*shadowed : nullptr,
                       .lamps = lamps,
                       .fog = camera.fog && air.hasSky,
                       .wetness = air.fogginess,
                       .flipped = camera.mirrored != (camera.target != nullptr)});
  scene.DrawOpaque();
  // The sky and blended things are tested against the opaque depth but don't write their own, so a
  // transparent surface can't hide one drawn after it.
  glDepthMask(GL_FALSE);
  if (skyShown) sky.Draw(air);
  glEnable(GL_BLEND);
  scene.DrawBlended();
  // Must be on again before another camera is drawn, since clearing the depth obeys this mask.
  glDepthMask(GL_TRUE);
  // Taking the list leaves it empty for the next screen camera, so no target is drawn twice in a
  // frame.
  for (Camera* target : std::exchange(targets, {})) DrawCamera(*target);
  if (meanwhile) {
    // Starts the rasteriser on the picture, so that it works while the callback runs.
    if (gpu.Software()) glFlush();
    meanwhile();
  }
  effects.End(camera, destination, plan);
}

Image FramePainter::ReadScreen() {
  Image image = ReadPixels(Screen());
  const ptrdiff_t row = ptrdiff_t{image.width} * 4;
  uint8_t* const top = image.pixels.data();
  // OpenGL reads the bottom row first and an image starts at the top, so rows swap in pairs: of
  // five, 0 with 4 and 1 with 3, while the middle one stays.
  for (int y = 0; y < image.height / 2; ++y) {
    std::swap_ranges(top + y * row, top + (y + 1) * row, top + (image.height - 1 - y) * row);
  }
  // Blending may have left any alpha on the screen, and a picture of it should be opaque.
  for (size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = 255;
  return image;
}

// Needs no swap of rows, because DrawCamera already draws targets with the top row first.
Image FramePainter::ReadBack(Texture& target) { return ReadPixels(gpu.SurfaceOf(target)); }

}  // namespace coachline
