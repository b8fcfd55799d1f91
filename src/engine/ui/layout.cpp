/*
 * Places child widgets in a line or a grid around their parent and sets the parent's size to fit.
 * Both layouts read or assign sizes in units and place children by their centres. A stack reads
 * its children's sizes, so a layout nested in it has to be arranged first.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <vector>

#include "engine/scene/game_object.h"

namespace coachline {
namespace {

std::vector<Widget*> ShownChildren(const GameObject& parent) {
  std::vector<Widget*> shown;
  for (GameObject* child : parent.ChildrenView()) {
    if (!child->ActiveSelf()) continue;
    if (Widget* widget = child->Get<Widget>().Get()) shown.push_back(widget);
  }
  return shown;
}

void MoveTo(Widget& widget, Vec2 position) {
  if (Vec2(widget.Owner().LocalPosition()) != position)
    widget.Owner().SetLocalPosition(Vec3(position, 0));
}

}  // namespace

void Stack::Arrange() {
  const std::vector<Widget*> children = ShownChildren(Owner());
  const int axis = vertical ? 1 : 0;
  Vec2 line(0);
  for (const Widget* child : children) {
    line[axis] += child->size[axis] + (child == children.front() ? 0 : gap);
    line[1 - axis] = std::max(line[1 - axis], child->size[1 - axis]);
  }
  size = glm::max(line + 2.0f * padding, minimumSize);

  const Vec2 direction = vertical ? Vec2(0, -1) : Vec2(1, 0);
  // The line is centred in the box, even one widened by `minimumSize`. Children 40 and 60 wide
  // with a gap of 10 make 110, so the pen starts at -55 and the centres land at -35 and 25.
  Vec2 pen = -pivot * size * 0.5f - direction * line[axis] * 0.5f;
  for (Widget* child : children) {
    MoveTo(*child, pen + direction * child->size[axis] * 0.5f);
    pen += direction * (child->size[axis] + gap);
  }
}

void Grid::Arrange() {
  const std::vector<Widget*> children = ShownChildren(Owner());
  const int count = static_cast<int>(children.size());
  // Rows round up: 7 children in 3 columns give (7 + 2) / 3 = 3. `columns` must not be 0.
  size = cell * Vec2(std::min(count, columns), (count + columns - 1) / columns);
  const Vec2 first = -pivot * size * 0.5f + (size - cell) * Vec2(-0.5f, 0.5f);
  for (int i = 0; i < count; ++i)
    MoveTo(*children[i], first + cell * Vec2(i % columns, -(i / columns)));
}

}  // namespace coachline
