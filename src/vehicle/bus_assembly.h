#pragma once

#include "engine/scene/component.h"

namespace coachline {

// TODO: the bodies, with the rest of the assembly.
namespace TheManager {
inline float maxNosTank = 100;
inline float currentOffroadAbility = 1;
void CreateCarForGamePlay(GameObject& carPrefabPosition);
void GetCurrentCarValues(bool getRealCarValues);
void RefillNOSTank();
void EnableCarSounds(bool enabledSources);
void SetBrakeMaterial(float emmissive);
void SetActiveLensFlares(bool active);
void RepairCarBody();
float stockCarViewDistance();
}  // namespace TheManager

}  // namespace coachline
