/*
 * Fits rims and tyres to a bus's wheel positions and sets how its wheels stand. All of it relies
 * on one wheel order, left before right and front axle first, from which side and axle are worked
 * out by index. The stance is measured from the stock x values in `TheManager`, which must be
 * noted before a stance is set.
 */
#include "vehicle/bus_wheels.h"

#include "core/the_manager.h"
#include "engine/scene/resources.h"
#include "engine/wheeled/wheel_collider.h"
#include "vehicle/bus_look.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_wheel.h"

namespace coachline {
namespace {

// Indices 0 and 2 are on the left, 1 and 3 on the right.
bool OnTheRight(std::size_t wheelIndex) { return wheelIndex % 2 == 1; }

RefList<GameObject> Fit(const RefList<GameObject>& positions, const std::string& path, Vec3 scale) {
  const Template part = Resources::RequireTemplate(path);
  RefList<GameObject> fitted;
  for (const auto& position : positions) {
    GameObject& object = Instantiate(part, *position);
    // The number fitted so far is the index of the current position, so the push must stay last.
    // Parts on the right are turned half round to mirror those on the left.
    object.SetLocalPose(kZero, Euler(0, OnTheRight(fitted.size()) ? 180 : 0, 0));
    object.SetLocalScale(scale);
    fitted.push_back(object);
  }
  return fitted;
}

}  // namespace

RefList<GameObject> FitRims(const RefList<GameObject>& positions, const std::string& rimID,
                            const std::string& tireSizeID) {
  // Only height and depth are scaled; the rim's width along x stays as modelled.
  const float size = TheManager::CurrentRimSize(tireSizeID);
  return Fit(positions, RimPath(rimID), {1, size, size});
}

RefList<GameObject> FitTires(const RefList<GameObject>& positions, const std::string& tireType,
                             const std::string& tireSizeID) {
  return Fit(positions, TirePath(tireType, tireSizeID), kOne);
}

void SetStance(const RefList<VehicleWheel>& wheels, float stockFrontX, float stockRearX,
               float camber, float height) {
  for (std::size_t i = 0; i < wheels.size(); ++i) {
    VehicleWheel& wheel = *wheels[i];
    // Starting from the stock x, not the present one, keeps repeated calls from adding up. With a
    // stock x of 1 and a camber of 8, a front wheel goes to 1.02 and a rear one to 1.04; wheels
    // past the first two count as rear.
    const float x = i < 2 ? stockFrontX + camber / 400 : stockRearX + camber / 200;
    Vec3 position = wheel.Owner().LocalPosition();
    position.x = OnTheRight(i) ? x : -x;
    wheel.Owner().SetLocalPosition(position);
    wheel.camber = camber;
    wheel.wheelCollider->suspensionDistance = height;
  }
}

namespace TheManager {

float CurrentRimSize(const std::string& tireSizeID) {
  static constexpr std::pair<const char*, float> kSizes[] = {
      {"010", 1.21f}, {"020", 1.17f}, {"030", 1.09f}, {"050", 0.9f}, {"060", 0.8f}, {"070", 0.75f}};
  for (const auto& [id, scale] : kSizes) {
    if (tireSizeID == id) return scale;
  }
  // A size without an entry, such as "040", leaves the rim unscaled.
  return 1;
}

void SetStockPositionsOffer(const VehicleController& controller) {
  // Only the right-hand wheels are read, so both values are normally positive and `SetStance`
  // negates them for the left. Whatever x is found here becomes the base, so call this while the
  // wheels are on their stock track.
  stockFrontPositionX = controller.FrontRightWheelCollider->Owner().LocalPosition().x;
  stockRearPositionX = controller.RearRightWheelCollider->Owner().LocalPosition().x;
}

void SetSuspension(float camberValue, float heightValue) {
  SetStance(vehicle_controller->Wheels(), stockFrontPositionX, stockRearPositionX, camberValue,
            heightValue);
}

}  // namespace TheManager
}  // namespace coachline
