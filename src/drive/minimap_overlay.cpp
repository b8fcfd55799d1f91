/*
 * Builds a model of the roads inside a rotating parent, then turns the parent and slides the roads
 * against the bus's motion on each update.
 */
#include "drive/minimap_overlay.h"

#include "core/the_manager.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/game_object.h"
#include "traffic/guidance/guidance_line.h"
#include "traffic/guidance/nav_controller.h"

namespace coachline {
namespace {
constexpr int kOverlayLayer = 8;
}

void MinimapUI::Start() {
  mapTmp = Instantiate(minimapRoadsPrefab, *minimapCarRotater);
  mapTmp->SetLocalEulerAngles({0, 180, 180});
  lRTmp = mapTmp->AddChild("Route").Add<LineRenderer>();
  // Points are relative to the route object, so the line slides and turns with the roads.
  lRTmp->worldSpace = false;
  // Comes after the route is added, so that it gets the overlay's layer too.
  mapTmp->SetLayerRecursively(kOverlayLayer);
  GameObject& marker = Instantiate(myCarPrefab, *minimapParent);
  marker.SetLocalPose(kZero, Euler(-90, 0, 0));
  marker.SetLayerRecursively(kOverlayLayer);
}

void MinimapUI::Update() {
  const GameObject& bus = *TheManager::carObject;
  minimapCarRotater->SetLocalEulerAngles(bus.LocalEulerAngles() * Vec3(1, 1, -1));
  mapTmp->SetLocalPosition(bus.LocalPosition() * Vec3(-1, 1, 1));
  if (NavActive) lRTmp->points = NavController::Instance->LR->Line().Points();
}

void UILine::OnEnable() { _lineRenderer->points = tempPositions; }

}  // namespace coachline
