#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/screens/kit/ui.h"
#include "drive/cabin_controls.h"
#include "engine/input/key.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

/// The pieces that the driving HUD is made of. Places and sizes are in interface units.
namespace coachline::hud {

inline constexpr float kMargin = 18;
inline constexpr float kGap = 6;
inline constexpr float kSwitch = 50;  // a cabin button

template <class T>
T& Add(GameObject& parent, std::string name, Vec2 at, Vec2 size) {
  return *Ui(parent).Add<T>(std::move(name), size).At(at);
}

template <class T>
T& FullScreen(GameObject& parent, std::string name) {
  return *Ui(parent).Add<T>(std::move(name)).FullScreen();
}

/// Gives a sprite the look of a translucent plate that stands out over any scenery.
void MakePlate(Sprite& sprite, float radius);
/// A group that stays `kMargin` inside a corner or edge, and follows the HUD size setting.
GameObject& Corner(GameObject& hudRoot, std::string name, Vec2 edge);
/// A label that is not translated.
Label& Text(GameObject& parent, std::string name, std::string text, Vec2 at, Vec2 size,
            float fontSize, Color color = kWhite);
/// A picture from assets/art/hud.
Sprite& Art(GameObject& parent, const std::string& name, Vec2 at, Vec2 size);
/// `icon` is a name from the icon font, or "art:" and the name of a picture.
Widget& Icon(GameObject& parent, const std::string& icon, float size, Color color = kWhite,
             Vec2 at = Vec2(0));
/// A round-cornered button; with no icon, the caller fills it.
Button& IconButton(GameObject& parent, std::string name, const std::string& icon, Vec2 at,
                   Vec2 size, std::function<void()> onClick, std::vector<Key> keys = {});
/// A lit face that covers a button while its switch is on; it starts hidden.
GameObject& LitFace(Button& button, const std::string& icon, Color color);
/// Gives an empty button a plain face and a lit one.
StateIcons TwoFaces(Button& button, const std::string& icon, Color lit);

}  // namespace coachline::hud
