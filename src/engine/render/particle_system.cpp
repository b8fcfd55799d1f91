/*
 * Simulates short-lived particles and turns each into a sprite. Play only arms the emitter;
 * LateUpdate ages and moves what is there, removes the dead and then adds new ones through Emit,
 * while Collect reads the particles for a view without changing them. After Stop the updates go on
 * until the last particle is gone. Particles are stored in world or emitter axes as worldSpace
 * says, so that flag should not change while some are alive.
 */
#include "engine/render/particle_system.h"

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/render/vectors.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

namespace coachline {

float ParticleSystem::Draw(Range range) {
  return Lerp(range.min, range.max, static_cast<float>(random() >> 8 & 0xffff) / 0xffff);
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  const Vec3 at = Owner().Position();
  random.seed(std::hash<float>()(at.x + 3 * at.z) + Time::TickCount());
  if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  Stop();
  Clear();
}

void ParticleSystem::Play() {
  // A looping system that is already playing ignores the call; one that doesn't loop starts again,
  // burst included.
  if (playing && loop) return;
  playing = true;
  elapsed = 0;
}

void ParticleSystem::Emit(int count) {
  for (; count > 0 && Count() < maxParticles; --count) {
    // Drawing the cosine rather than the angle spreads directions evenly over the cone instead of
    // crowding its axis. At 60 degrees it lies between 0.5 and 1.
    const float ahead = Draw({std::cos(coneDegrees * kDegToRad), 1});
    const float around = Draw({0, 2 * kPi}), aside = std::sqrt(1 - ahead * ahead);
    const Vec3 direction(aside * std::cos(around), aside * std::sin(around), ahead);
    const Range half{-0.5f, 0.5f};
    Particle particle{.position = box * Vec3{Draw(half), Draw(half), Draw(half)},
                      .velocity = direction * Draw(speed) + drift,
                      .color = startColor,
                      .age = 0,
                      .lifetime = Draw(lifetime),
                      .size = Draw(size),
                      .angle = spin.min == 0 && spin.max == 0 ? 0 : Draw({0, 360}),
                      .spin = Draw(spin)};
    if (!palette.empty()) particle.color = startColor * palette[random() % palette.size()];
    if (worldSpace) {
      particle.position = Owner().TransformPoint(particle.position);
      particle.velocity = Owner().TransformDirection(particle.velocity);
    }
    particles.push_back(particle);
  }
}

void ParticleSystem::LateUpdate() {
  const float seconds = realTime ? Time::RealDelta() : Time::Delta();
  if (!IsPlaying() || seconds <= 0) return;

  const Vec3 down = worldSpace ? -kUp : Owner().InverseTransformDirection(-kUp);
  for (Particle& particle : particles) {
    particle.age += seconds;
    // The clamp lets strong drag stop a particle but not reverse it: drag 5 over 0.3 s would give
    // a factor of -0.5.
    particle.velocity = particle.velocity * Clamp01(1 - drag * seconds) + down * gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });

  if (!playing) return;
  // The burst waits for the first tick, so that an effect can be placed after it is made.
  if (elapsed == 0) Emit(burst);
  elapsed += seconds;
  if (emitting) owed += rate * seconds;
  // Fractions carry over: at 10 per second and steps of 0.25 s, 2.5 are owed and 2 emitted, then
  // 3. Whatever maxParticles turns away is lost, not owed.
  Emit(static_cast<int>(owed));
  owed -= std::floor(owed);
  if (!loop && elapsed >= duration) Stop();
}

void ParticleSystem::Collect(DrawList& list) {
  static const MaterialPtr dots =
      Material::Make(Shader::Lit, kWhite, Texture::SoftDot(), Blend::Alpha);
  const View& view = list.view;
  for (const Particle& particle : particles) {
    const Vec3 at = worldSpace ? particle.position : Owner().TransformPoint(particle.position);
    const float life = particle.age / particle.lifetime;
    const float half = particle.size * Lerp(1, growth, life) / 2;
    // Skips sprites behind the camera, or so near its plane that they could reach through it.
    if (Dot(at - view.position, view.forward) < half) continue;

    const float cos = std::cos(particle.angle * kDegToRad);
    const float sin = std::sin(particle.angle * kDegToRad);
    Vec3 right = (view.right * cos + view.up * sin) * half;
    Vec3 up = (view.up * cos - view.right * sin) * half;
    if (stretch > 0) {
      const Vec3 travel =
          worldSpace ? particle.velocity : Owner().TransformDirection(particle.velocity);
      // At speed 10, stretch 0.2 and a half size of 0.25 this is 1.25 long, so the streak measures
      // 2 m of travel plus its size. It replaces the spin.
      up = travel * (stretch / 2) + UnitOr(travel) * half;
      right = UnitOr(Cross(travel, at - view.position), view.right) * half;
    }
    // With fadeIn 0.1, a life of 0.05 gives half strength. A share of 0 fails its comparison, so
    // it is never divided by.
    const float fade =
        (life < fadeIn ? life / fadeIn : 1) * (1 - life < fadeOut ? (1 - life) / fadeOut : 1);
    list.AddSprite(material ? *material : *dots, at, right, up,
                   particle.color.WithAlpha(particle.color.a * fade));
  }
}

}  // namespace coachline
