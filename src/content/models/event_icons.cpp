/*
 * Marks events in the world and on the map: a badge is painted from an icon-font symbol and then
 * hung in the air or laid flat, and bays get a painted floor with a low wall of light. The visible
 * panels go through one helper that makes them unlit, alpha-blended and free of shadows. Floating
 * icons and bay markings share a viewing range, while map icons live on a layer of their own.
 */
#include "content/models/event_icons.h"

#include "core/layers.h"
#include "engine/render/canvas.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_3d.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "world/event_markers.h"

namespace coachline {
namespace {

constexpr float kIconHeight = 7.5f;  // m
constexpr float kIconRange = 220;    // m
/// A chase camera closer than this to an icon is passing under or through it.
constexpr float kIconNearFade = 14;    // m
constexpr float kMapIconSize = 44;     // m
constexpr float kMapTextRange = 5000;  // m, as far as the map's camera may be

MeshRenderer& AddGlowing(GameObject& object, const MeshBuilder& shape, TexturePtr texture) {
  const MaterialPtr material =
      Material::Make(Shader::Unlit, kWhite, std::move(texture), Blend::Alpha);
  MeshRenderer& renderer = AddMesh(object, shape.Build(), material);
  renderer.castShadows = false;
  return renderer;
}

}  // namespace

// The white disc of radius 62 shows as a 7-pixel rim round the coloured one of radius 55. Both
// lambdas hold copies of the symbol and colour, so painting does not depend on the caller's
// arguments.
TexturePtr BadgeTexture(const std::string& symbol, Color color) {
  return Resources::Shared<Texture>("Events/Badges/" + symbol, [=] {
    return Texture::Painted(128, 128, [=](Canvas& canvas) {
      canvas.Circle(Vec2(64), 62, kWhite);
      canvas.Circle(Vec2(64), 55, Brush::Linear({0, 0}, color, {0, 128}, color.Shaded(0.72f)));
      canvas.Text(symbol, Vec2(64), {.size = 74, .bold = false, .font = "Material Icons"});
    });
  });
}

// The rotator sits on the board and not on `root`, so badge and label turn as one while `root`
// keeps its own heading.
EventIcon& BuildFloatingIcon(GameObject& root, const std::string& symbol, Color color) {
  GameObject& board = root.AddChild("Board", kUp * kIconHeight);
  board.Add<EventIconRotator>();
  MeshRenderer& badge =
      AddGlowing(board.AddChild("Badge"), MeshBuilder().Panel(kZero, Vec2(3), -kForward),
                 BadgeTexture(symbol, color));
  badge.maxDistance = kIconRange;
  // The label gives way at 14 m but the badge only at 7 m, so an approaching camera loses the text
  // first.
  badge.minDistance = kIconNearFade / 2;
  EventIcon& icon = root.Add<EventIcon>();
  icon.label = board.AddChild("Label", kUp * -2.1f).Add<Text3D>();
  icon.label->height = 0.9f;
  icon.label->outlined = true;
  icon.label->minDistance = kIconNearFade;
  return icon;
}

// With a 44 m badge the number's corner lies 22 m to the right, 19.8 m towards -z and 22 m above
// it, clear of the badge.
void BuildMapIcon(GameObject& root, const std::string& symbol, Color color) {
  root.SetLayer(layers::kMinimap);
  // The map's camera may be kilometres away, where fog would swallow the badge.
  AddGlowing(root, MeshBuilder().Panel(kZero, Vec2(kMapIconSize), kUp), BadgeTexture(symbol, color))
      .material->fog = false;
  // Laid flat at the badge's lower right corner, for the marker to number.
  GameObject& corner =
      root.AddChild("Number", Vec3(0.5f, 0.5f, -0.45f) * kMapIconSize, Euler(90, 0, 0));
  GameObject& number = corner.AddChild("Label");
  // Each child is put on the map's layer by itself. One left on another layer could show up in the
  // driving view, which leaves out just this layer.
  corner.SetLayer(layers::kMinimap);
  number.SetLayer(layers::kMinimap);
  Text3D& label = number.Add<Text3D>();
  label.height = kMapIconSize * 0.8f;
  label.outlined = true;
  label.maxDistance = kMapTextRange;
}

GameObject& AddBayMarking(GameObject& parent, Vec2 size, Color color, const std::string& word) {
  constexpr float kPixelsPerMetre = 32;
  const Vec2 pixels = size * kPixelsPerMetre;
  const auto paint = [=](Canvas& canvas) {
    // Strong enough to read as the colour itself on red or grey asphalt in full sun.
    canvas.Rect(4, 4, pixels.x - 8, pixels.y - 8, color.WithAlpha(0.45f));
    constexpr float kHatchPitch = 44;
    // The hatching leans right by nearly the bay's full height, so it has to start that far left
    // of the picture to fill the lower left corner. A 4 x 15 m bay is 128 x 480 pixels, and its
    // lines start at -480, -436 and so on up to 92.
    for (float x = -pixels.y; x < pixels.x; x += kHatchPitch) {
      canvas.Line({{x, 6}, {x + pixels.y - 12, pixels.y - 6}}, 7, color.WithAlpha(0.3f));
    }
    // The 8-pixel border runs 6 pixels in, so it covers pixels 2 to 10 and is not cut off at the
    // picture's edge.
    const Vec2 far = pixels - 6.f;
    canvas.Line({{6, 6}, {far.x, 6}, far, {6, far.y}, {6, 6}}, 8, color);
    canvas.Text(word, pixels * Vec2(0.5f, 0.8f),
                {.size = 56, .color = color, .maxWidth = pixels.x - 36});
    // Three chevrons above the word. Canvas y grows downwards, so arms that end 26 pixels below
    // the tip point to the top of the picture.
    for (const float y : {0.2f, 0.35f, 0.5f}) {
      const Vec2 tip = pixels * Vec2(0.5f, y);
      canvas.Line({tip + Vec2(-30, 26), tip, tip + Vec2(30, 26)}, 9, color.WithAlpha(0.8f));
    }
  };
  GameObject& marking = parent.AddChild("Marking", kUp * 0.04f);
  MeshRenderer& floor =
      AddGlowing(marking, MeshBuilder().Panel(kZero, size, kUp),
                 Texture::Painted(RoundToInt(pixels.x), RoundToInt(pixels.y), paint));
  // Together with the 4 cm lift this keeps the paint from flickering against the ground it lies
  // on.
  floor.material->depthBias = 0.15f;
  floor.maxDistance = kIconRange;

  MeshBuilder wall;
  const Vec3 corners[] = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
  const Vec3 half{size.x / 2, 0, size.y / 2};
  // The `% 4` joins the last corner to the first and so closes the wall. A 4 x 15 m bay has its
  // corners at x = ±2 and z = ±7.5.
  for (int i = 0; i < 4; ++i) {
    const Vec3 a = corners[i] * half, b = corners[(i + 1) % 4] * half;
    wall.Quad(a, a + kUp * 1.1f, b + kUp * 1.1f, b);
  }
  const TexturePtr fade =
      Texture::Computed(1, 32, [=](float, float v) { return color.WithAlpha(0.5f * v * v); });
  // If it repeated, filtering would blend the strong end into the clear one and draw a thin line
  // along the edge.
  fade->repeat = false;
  MeshRenderer& glow = AddGlowing(marking.AddChild("Glow"), wall, fade);
  // The wall is a single sheet, seen from within the bay as well as from outside.
  glow.material->doubleSided = true;
  glow.maxDistance = kIconRange;
  return marking;
}

}  // namespace coachline
