/*
 * Switches the world's materials, sun flare and night objects when the sky passes between day and
 * night. `Update` compares the sky with `nightTime` and acts on a difference alone, then tells the
 * traffic. `ApplyLook` does not touch `nightTime`, so a direct call dresses the world without
 * recording the change.
 */
#include "world/day_and_night.h"

#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/render/sky.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "traffic/traffic_controller.h"

namespace coachline {

void DayAndNight::ApplyLook(bool night) const {
  const Shader shader = night ? Shader::SelfLit : Shader::Lit;
  mainBuildingMaterial->texture = Resources::Require<Texture>(night ? "Misc/MainBuildingAtlasNight"
                                                                    : "Misc/MainBuildingAtlasDay");
  mainBuildingMaterial->shader = shader;
  todSky->sunFlare = night ? 0.2f : 0.5f;
  for (const Ref<GameObject>& object : nightObjects) {
    if (object) object->SetActive(night);
  }
  for (const DayNightSystem& entry : _DayNight) {
    if (!entry._material) continue;
    entry._material->shader = shader;
    // An entry with no night texture keeps the texture it has and changes its shader alone.
    if (entry._nightTexture)
      entry._material->texture = night ? entry._nightTexture : entry._dayTexture;
  }
}

void DayAndNight::Update() {
  if (todSky->IsNight() == nightTime) return;
  LogDebug("nightTime : {}", nightTime ? "True" : "False");
  nightTime = !nightTime;
  ApplyLook(nightTime);
  TrafficController::Instance->openLights(nightTime);
}

}  // namespace coachline
