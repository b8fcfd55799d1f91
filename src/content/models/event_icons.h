#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/render/fwd.h"
#include "engine/scene/game_object.h"

namespace coachline {

class EventIcon;

/// A round badge with a symbol of the icon font, such as "directions_bus".
TexturePtr BadgeTexture(const std::string& symbol, Color color);

/// Makes `root` a floating icon: a badge that faces the camera, with a label under it.
EventIcon& BuildFloatingIcon(GameObject& root, const std::string& symbol, Color color);
/// Makes `root` a flat badge that only the map's camera sees.
void BuildMapIcon(GameObject& root, const std::string& symbol, Color color);

/// Marks a bay on the ground round `parent`, with a soft wall of light on its edge.
GameObject& AddBayMarking(GameObject& parent, Vec2 size, Color color, const std::string& word);

}  // namespace coachline
