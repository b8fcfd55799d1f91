/*
 * Names the interface's classes without defining them, so that headers can refer to them without
 * including one another.
 */
#pragma once

namespace coachline {

class AlphaTween;
class Button;
class ColorTween;
class Grid;
class InputField;
class Label;
class Panel;
class PopupList;
class PositionTween;
class ProgressBar;
class RotationTween;
class ScaleTween;
class ScrollView;
class Slider;
class Sprite;
class Stack;
class Touchable;
class UiLine;
class Widget;

}  // namespace coachline
