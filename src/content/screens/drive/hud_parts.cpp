/*
 * Supplies the building blocks of the HUD: plates, anchored groups, labels, pictures and buttons.
 * IconButton and LitFace both put their symbol in through Icon, which turns to Art for a picture
 * and to Text for a font glyph. Widgets are created under the given parent and returned by
 * reference, so callers can adjust them afterwards.
 */
#include "content/screens/drive/hud_parts.h"

#include "drive/driving_controls.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"

namespace coachline::hud {
namespace {
constexpr float kIconShare = 0.6f;  // of its button
// The 230 by 34 arc is therefore drawn into a texture of 460 by 68 texels.
constexpr float kArtDetail = 2;     // texels per unit
constexpr std::string_view kArtPrefix = "art:";

// The object or one of its parents must carry a MenuController, because the result is dereferenced
// without a check.
MenuController& ControllerOf(GameObject& object) { return *object.GetInParent<MenuController>(); }
}  // namespace

void MakePlate(Sprite& sprite, float radius) {
  sprite.color = theme::kPanel.WithAlpha(0.72f);
  sprite.radius = radius;
  sprite.outlineWidth = 1.5f;
  sprite.outlineColor = kWhite.WithAlpha(0.22f);
}

GameObject& Corner(GameObject& hudRoot, std::string name, Vec2 edge) {
  GameObject& group = hudRoot.AddChild(std::move(name));
  Anchor& anchor = group.Add<Anchor>();
  anchor.edge = edge;
  // The offset points inwards: edge {1, 1} gives (-18, -18), and {0, -1} gives (0, 18).
  anchor.offset = -edge * kMargin;
  ControllerOf(hudRoot).Topic<DrivingControls>().guiScalePivots.push_back(group);
  return group;
}

Label& Text(GameObject& parent, std::string name, std::string text, Vec2 at, Vec2 size,
            float fontSize, Color color) {
  Label& label = Add<Label>(parent, std::move(name), at, size);
  label.text = std::move(text);
  label.fontSize = fontSize;
  label.weight = Weight::Bold;
  label.color = color;
  return label;
}

Sprite& Art(GameObject& parent, const std::string& name, Vec2 at, Vec2 size) {
  Sprite& sprite = Add<Sprite>(parent, name + "Picture", at, size);
  const std::string path = "art/hud/" + name + ".svg";
  // The path alone is the key here; the size is not part of it. The loader holds copies of the
  // path and size, so it does not depend on this call's locals.
  sprite.texture = Resources::Shared<Texture>(path, [path, texels = size * kArtDetail] {
    return Texture::FromSvgAsset(path, RoundToInt(texels.x), RoundToInt(texels.y));
  });
  return sprite;
}

Widget& Icon(GameObject& parent, const std::string& icon, float size, Color color, Vec2 at) {
  // "art:rev_arc" loses its first four characters and leads to art/hud/rev_arc.svg. Other names go
  // to the glyph branch.
  if (icon.starts_with(kArtPrefix)) {
    Sprite& picture = Art(parent, icon.substr(kArtPrefix.size()), at, Vec2(size * 1.1f));
    picture.color = color;
    return picture;
  }
  Label& glyph = Text(parent, "icon", "", at, Vec2(size * 1.2f), size, color);
  glyph.icon = icon;
  glyph.iconSize = size;
  return glyph;
}

Button& IconButton(GameObject& parent, std::string name, const std::string& icon, Vec2 at,
                   Vec2 size, std::function<void()> onClick, std::vector<Key> keys) {
  Button& button = Add<Button>(parent, std::move(name), at, size);
  // The shorter side sets both radius and icon size: a 56 unit button gets a radius of 14 and an
  // icon of 33.6.
  const float side = std::min(size.x, size.y);
  MakePlate(button, side / 4);
  button.onClick = std::move(onClick);
  button.keys = std::move(keys);
  if (!icon.empty()) Icon(button.Owner(), icon, side * kIconShare);
  return button;
}

// Copies the button's size and radius once, so set both before calling this; later changes to the
// button don't reach the face.
GameObject& LitFace(Button& button, const std::string& icon, Color color) {
  Sprite& face = Add<Sprite>(button.Owner(), button.Owner().name + "On", Vec2(0), button.size);
  face.color = color;
  face.radius = button.radius;
  Icon(face.Owner(), icon, button.size.y * kIconShare, theme::kNight);
  face.Owner().SetActive(false);
  return face.Owner();
}

// The button should have been made with an empty icon, or its first symbol stays beneath the plain
// one. The pair is ordered off, then on.
StateIcons TwoFaces(Button& button, const std::string& icon, Color lit) {
  GameObject& plain = Icon(button.Owner(), icon, button.size.y * kIconShare).Owner();
  return {plain, LitFace(button, icon, lit)};
}

}  // namespace coachline::hud
