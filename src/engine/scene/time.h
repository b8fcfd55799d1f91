#pragma once

/// The engine's clocks. "Real" time is unscaled tick time, so it is as repeatable as game time.
namespace coachline::Time {

inline constexpr float kTickSeconds = 1.f / 60;
inline constexpr float kPhysicsStepSeconds = 1.f / 50;

/// Game seconds in this tick; inside a physics step, the step's length.
float Delta();
inline float RealDelta() { return kTickSeconds; }
/// Game seconds since the engine started.
double Now();
double RealNow();
/// Game seconds since the current scene was loaded.
double SinceSceneLoad();
long TickCount();

/// 0 stops game time and physics; ticks, input and menus go on. A change counts from the next tick.
float Scale();
void SetScale(float scale);

/// How far game time has run past the last physics step, in 0..1 of a step.
float PhysicsBlend();
bool InPhysicsStep();

}  // namespace coachline::Time
