/*
 * Keeps each light in the render system's list while it is enabled.
 */
#include "engine/render/light.h"

#include "engine/render/render_system.h"

namespace coachline {

void Light::OnEnable() { GetSystem<RenderSystem>().lights.push_back(this); }
void Light::OnDisable() { std::erase(GetSystem<RenderSystem>().lights, this); }

}  // namespace coachline
