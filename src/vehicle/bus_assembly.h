#pragma once

// Builds the player's bus from its template, its saved look and its upgrades. This header also
// brings in the hub's operations on paint, wheels and performance.

#include "engine/scene/component.h"
#include "vehicle/bus_look.h"
#include "vehicle/bus_performance.h"
#include "vehicle/bus_wheels.h"

namespace coachline {

/// Gives a bus the dust that its back wheels raise off the road, and loads the skid material.
void FitRoadEffects(VehicleController& controller);
/// Sets the damping of the four wheels' springs that every bus drives with.
void SetDampers(const VehicleController& bus);

namespace TheManager {

/// The whole assembly, at a start point. The four operations after it are its steps.
void CreateCarForGamePlay(GameObject& carPrefabPosition);
void InstantiateVehicleCamera();
void InstantiateCarPrefab(GameObject& carPosition);
/// Binds a new bus to the hub, the camera, and its lights and effects.
void VehicleAddNewCar(GameObject& carPosition, GameObject& carPrefab);
/// Effects, lights, LEDs, rims and tyres; a bus on display gets no driving effects.
void InstantiateBodyParts(bool display);

void RefillNOSTank();
void EnableCarSounds(bool enabledSources);
/// Shows or hides the brake lights; the reversing lights follow the gear.
void SetActiveLensFlares(bool active);
void RepairCarBody();
float stockCarViewDistance();

}  // namespace TheManager
}  // namespace coachline
