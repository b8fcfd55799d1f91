#include "online/online_car_manager.h"

namespace coachline::OnlineCarManager {

// TODO: store each input in the local player's stream.
void GasInput(float, bool) {}
void BrakeInput(bool) {}
void HandBrakeInput(bool) {}
void NOSInput(bool, float) {}
void SteerInput(float) {}

}  // namespace coachline::OnlineCarManager
