#pragma once

#include <string>

#include "engine/ui/text_layout.h"
#include "engine/ui/widget.h"

namespace coachline {

/// Text, an icon, or an icon followed by text. The text wraps and shrinks to stay inside `size`,
/// and is shaped only when drawn.
class Label : public Widget {
 public:
  enum class Editing { No, Caret, AllSelected };

  void Draw(Painter& painter) override;
  std::string Caption() const override { return text; }

  std::string text;
  float fontSize = 22;
  Weight weight = Weight::Medium;
  Align align = Align::Center;
  bool shadow = false;  ///< For text that stands over the world.

  std::string icon;             ///< A name from the icon font, such as "directions_bus".
  float iconSize = 0;           ///< 0 matches the text.
  Color iconColor{0, 0, 0, 0};  ///< Left clear, the icon takes the text's colour.

  Editing editing = Editing::No;

 private:
  float ChooseScale(const Painter& painter);
  void LayOut(float scale, float iconUnits, float iconRoom);
  void DrawEditingMarks(Painter& painter, Rect textRect) const;

  TextRequest laidOut;
  TextLayout textLayout;
  std::string laidOutIcon;
  float laidOutIconPixels = 0;
  TextLayout iconLayout;
  float lastScale = 0;
  float lastDrawnAt = -1;
};

}  // namespace coachline
