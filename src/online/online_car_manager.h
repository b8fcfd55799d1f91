#pragma once

/// Mirrors the player's inputs to the other players; offline it does nothing.
namespace coachline::OnlineCarManager {

void GasInput(float value, bool held);
void BrakeInput(bool held);
void HandBrakeInput(bool held);
void NOSInput(bool held, float extraNos);
void SteerInput(float value);

}  // namespace coachline::OnlineCarManager
