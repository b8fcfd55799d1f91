/*
 * Connects the widget trees with input and the screen. `Paint` and `HitTest` both work from the
 * list that `Shown` builds: it updates anchors, arranges each root, flattens the tree with the
 * inherited tint, clip and zoom, and sorts by layer. Painting walks the list forwards and hit
 * testing backwards, so what is drawn last is touched first. UI units have their origin in the
 * middle of the screen, with y up. `HandleInput` settles text focus before the pointers see a
 * touch.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <utility>

#include "engine/input/input.h"
#include "engine/render/overlay.h"
#include "engine/render/render_system.h"
#include "engine/scene/game_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/painter.h"
#include "engine/ui/pointers.h"
#include "engine/ui/scroll_view.h"

namespace coachline {
namespace {

constexpr float kFaintestAlpha = 0.004f;
// A control fading in or out takes no touches below this, nor lets them through to what it
// covers: a finger only reaches what the player can see.
constexpr float kSeenAlpha = 0.5f;
constexpr float kUnitsPerWheelNotch = 110;
constexpr float kCullMargin = 40;  // room for shadows

// `state` is passed by value, so what a widget adds reaches its descendants but not its siblings.
void Collect(GameObject& object, ShownWidget state, std::vector<ShownWidget>& shown) {
  if (Widget* widget = object.Get<Widget>().Get()) {
    const Widget::Feedback feedback = widget->CurrentFeedback();
    state.widget = widget;
    state.tint = state.tint * feedback.tint;
    state.tint.a *= widget->alpha;
    // Opacity leaves out the feedback tint, so a control's own feedback cannot make it untouchable
    // in `HitTest`.
    state.opacity *= widget->alpha;
    if (state.tint.a < kFaintestAlpha) return;
    state.layer += widget->layer;
    if (feedback.zoom != 1) {
      // Keeps the widget's centre in place while it zooms: at x = 100 with zoom 0.9 the shift is
      // 10, and 100 * 0.9 + 10 is 100 again.
      state.shift += Vec2(object.Position()) * state.zoom * (1 - feedback.zoom);
      state.zoom *= feedback.zoom;
    }
    if (widget->Enabled()) shown.push_back(state);
    // Narrowed after the widget itself is listed, so it clips the descendants only.
    if (widget->clips) state.clip = state.clip.Intersection(widget->ScreenRect());
  }
  for (GameObject* child : object.ChildrenView()) {
    if (child->ActiveSelf()) Collect(*child, state, shown);
  }
}

void ApplyAnchors(GameObject& object) {
  if (auto* anchor = object.Get<Anchor>().Get()) anchor->Apply();
  // Hidden children are included, since `FollowScreenSize` runs this only when the size changes.
  for (GameObject* child : object.ChildrenView()) ApplyAnchors(*child);
}

}  // namespace

UiSystem::UiSystem()
    : pointers(std::make_unique<Pointers>(*this)), atlas(std::make_unique<Atlas>()) {
  GetSystem<Input>().onRead = [this] { HandleInput(); };
  GetSystem<RenderSystem>().AddOverlay([this](OverlayList& list) { Paint(list); });
}

UiSystem::~UiSystem() = default;

float UiSystem::PixelsPerUnit() const {
  const Vec2 pixels = glm::max(GetSystem<Input>().ScreenSize(), 1.0f);
  // The smaller ratio leaves room for both the full height and the least width.
  return std::min(pixels.y / kUiHeight, pixels.x / kUiMinWidth);
}

Vec2 UiSystem::ScreenSize() const { return GetSystem<Input>().ScreenSize() / PixelsPerUnit(); }

Vec2 UiSystem::FromPixels(Vec2 pixels) const {
  return pixels / PixelsPerUnit() - ScreenSize() * 0.5f;
}

Vec2 UiSystem::ToPixels(Vec2 point) const {
  return (point + ScreenSize() * 0.5f) * PixelsPerUnit();
}

Vec2 UiSystem::LastTouch() const { return pointers->LastTouch(); }

bool UiSystem::IsOnWidget(int finger) const { return pointers->IsOnWidget(finger); }

void UiSystem::AddRoot(GameObject& root) { roots.emplace_back(&root); }

void UiSystem::RemoveRoot(GameObject& root) {
  std::erase_if(roots,
                [&](const Ref<GameObject>& known) { return !known || known.Get() == &root; });
}

void UiSystem::FollowScreenSize() {
  if (std::exchange(anchoredSize, ScreenSize()) == ScreenSize()) return;
  for (const auto& root : roots) ApplyAnchors(*root);
}

std::vector<ShownWidget> UiSystem::Shown() {
  FollowScreenSize();
  std::vector<ShownWidget> shown;
  for (const auto& root : roots) {
    ArrangeTree(*root);
    Collect(*root, {.clip = Rect::Around(Vec2(0), ScreenSize())}, shown);
  }
  // Stable, so within a layer the tree order holds and children lie over their parents.
  std::ranges::stable_sort(shown, {}, &ShownWidget::layer);
  return shown;
}

Touchable* UiSystem::HitTest(Vec2 point) { return HitTest(point, Shown()); }

Touchable* UiSystem::HitTest(Vec2 point, const std::vector<ShownWidget>& shown) {
  for (auto at = shown.rbegin(); at != shown.rend(); ++at) {
    Touchable* touchable = at->widget->AsTouchable();
    if (touchable && at->clip.Contains(point) &&
        touchable->LocalRect().Contains(touchable->ToLocal(point)) &&
        (!touchable->acceptsTouch || touchable->acceptsTouch(point))) {
      // Ends the search even when the control is too faint, which blocks what lies beneath; a
      // refusal by `acceptsTouch` lets the search go on.
      return at->opacity < kSeenAlpha ? nullptr : touchable;
    }
  }
  return nullptr;
}

void UiSystem::Focus(InputField* field) {
  if (focused.Get() == field) return;
  // The field is switched before the old one ends its editing, so a call to `Focus` from there
  // already sees the new state.
  const Ref<InputField> previous = std::exchange(focused, Ref<InputField>(field));
  GetSystem<Input>().SetWantsText(field != nullptr);
  if (previous) previous->EndEditing();
}

void UiSystem::HandleInput() {
  Input& input = GetSystem<Input>();
  FollowScreenSize();
  // Noted before focus can change, so `HandleKeys` is still told of typing in the read in which
  // Escape ended it.
  const bool typing = static_cast<bool>(focused);
  input.SetWantsText(typing);
  if (typing) focused->Type(input.TypedText());
  if (focused && (!focused->Owner().Active() || input.Pressed(Key::Escape))) Focus(nullptr);
  for (const Touch& touch : input.Touches()) {
    if (touch.fromWheel) continue;
    if (focused && touch.phase == TouchPhase::Began &&
        HitTest(FromPixels(touch.position)) != focused.Get()) {
      Focus(nullptr);
    }
    pointers->HandleTouch(touch);
  }
  pointers->HandleKeys(input, !typing);
  pointers->DropLostTargets();
  HandleMouse();
}

void UiSystem::HandleMouse() {
  const Input& input = GetSystem<Input>();
  if (input.MouseDelta() == Vec2(0) && input.WheelNotches() == 0) return;
  if (hovered) hovered->hovered = false;
  hovered = HitTest(FromPixels(input.MousePosition()));
  if (!hovered) return;
  hovered->hovered = true;
  ScrollView* view = hovered->Owner().GetInParent<ScrollView>().Get();
  if (input.WheelNotches() == 0 || !view || !view->interactable) return;
  const float distance = input.WheelNotches() * kUnitsPerWheelNotch;
  // A positive notch goes back towards the top, where y is least, or the left, where x is
  // greatest.
  view->ScrollBy(view->vertical ? Vec2(0, -distance) : Vec2(distance, 0));
}

void UiSystem::Paint(OverlayList& list) {
  const float scale = list.ScreenSize().y / ScreenSize().y;
  // The overlay counts y downwards: at scale 2, the point (10, 20) lies 20 right of the middle and
  // 40 above it.
  const Vec2 flip(scale, -scale);
  const Vec2 middle = list.ScreenSize() * 0.5f;
  Painter painter(list, *atlas, scale);
  for (const ShownWidget& shown : Shown()) {
    Widget& widget = *shown.widget;
    const bool sized = widget.size.x > 0;
    // A widget without size cannot be judged by its rectangle and is drawn regardless.
    if (sized && widget.ScreenRect().Grown(kCullMargin).Intersection(shown.clip).Empty()) continue;
    const Mat4& world = widget.Owner().WorldMatrix();
    list.SetClip({middle + Vec2(shown.clip.min.x, shown.clip.max.y) * flip,
                  middle + Vec2(shown.clip.max.x, shown.clip.min.y) * flip});
    painter.Begin(middle + (Vec2(world[3]) * shown.zoom + shown.shift) * flip,
                  Vec2(world[0]) * shown.zoom * flip, Vec2(world[1]) * shown.zoom * flip,
                  shown.tint);
    widget.Draw(painter);
  }
  list.SetClip({});
}

}  // namespace coachline
