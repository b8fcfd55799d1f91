/*
 * Turns an object's world matrix into screen geometry for its widget, and ties roots, anchors and
 * layouts to the screen. Roots are listed in `UiSystem` from enabling to disabling, and anchors
 * ask it for the screen size.
 */
#include "engine/ui/widget.h"

#include "engine/scene/game_object.h"
#include "engine/ui/ui_system.h"

namespace coachline {

Rect Widget::ScreenRect() const {
  const Mat4& world = Owner().WorldMatrix();
  // The absolute axes give the upright box around a turned widget: 100 by 20 at a quarter turn
  // covers 20 by 100.
  return Rect::Around(Vec2(world[3]),
                      glm::abs(Vec2(world[0])) * size.x + glm::abs(Vec2(world[1])) * size.y);
}

Vec2 Widget::ToLocal(Vec2 screenPoint) const {
  const Mat4& world = Owner().WorldMatrix();
  const glm::mat2 axes{Vec2(world[0]), Vec2(world[1])};
  // A widget scaled flat has no inverse, so the answer is a point far outside any ordinary
  // rectangle.
  if (glm::determinant(axes) == 0) return Vec2(1e9f);
  return glm::inverse(axes) * (screenPoint - Vec2(world[3]));
}

void UiRoot::OnEnable() { GetSystem<UiSystem>().AddRoot(Owner()); }

void UiRoot::OnDisable() { GetSystem<UiSystem>().RemoveRoot(Owner()); }

void Anchor::Apply() {
  const Vec2 screen = GetSystem<UiSystem>().ScreenSize();
  // With edge 1 and offset -20, a screen 1280 wide gives x = 620.
  Owner().SetLocalPosition(Vec3(edge * screen * 0.5f + offset, 0));
  if (Widget* widget = Owner().Get<Widget>().Get()) {
    if (stretchX) widget->size.x = screen.x - 2 * margin.x;
    if (stretchY) widget->size.y = screen.y - 2 * margin.y;
  }
}

void ArrangeTree(GameObject& object) {
  for (GameObject* child : object.ChildrenView()) {
    if (child->ActiveSelf()) ArrangeTree(*child);
  }
  if (Widget* widget = object.Get<Widget>().Get()) widget->Arrange();
}

}  // namespace coachline
