#pragma once

#include "engine/base/color.h"
#include "engine/render/skid_marks.h"
#include "template/car_engine.h"

namespace coachline::circuit {

class UiManager;

/// Where the driver's eyes are, in the car's axes.
inline constexpr Vec3 kDriverEye{0, 1, -0.3f};

/// Makes `root` an open-wheeled racing car with its drivetrain; its helmet is the child "Helmet".
CarEngine& BuildRaceCar(GameObject& root, Color paint, Color trim, SkidMarks& marks);
/// Adds what only the player sees: the wheel, the dials and the two screens.
void BuildCockpit(CarEngine& car, UiManager& race, MaterialPtr map, MaterialPtr mirror);

}  // namespace coachline::circuit
