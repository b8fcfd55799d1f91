#pragma once

#include <string>
#include <vector>

#include "engine/ui/ui_system.h"
#include "play/words.h"

namespace coachline::play {

/// The widgets that the player can see, in reading order.
std::vector<ShownWidget> VisibleWidgets();
/// The visible widget of that name, or with that text if it is quoted; or null.
Widget* FindWidget(const Words::Word& word);
/// Its own text, or that of the first label in it.
std::string TextOf(const Widget& widget);
/// Why a finger on its middle would not reach it; empty if it would.
std::string Obstacle(const Widget& widget);
/// Whether it is a control that a finger would reach and that would do something.
bool IsTappable(const Widget& widget);
/// The controls and texts on the screen, for a failure message.
std::string DescribeWidgets();

}  // namespace coachline::play
