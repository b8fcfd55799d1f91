// Fingers anywhere on the screen, and what the player's world holds beyond the widgets.

#include <nlohmann/json.hpp>

#include "engine/device/device.h"
#include "engine/scene/game_object.h"
#include "play/fingers.h"
#include "play/output.h"
#include "play/player.h"
#include "play/script.h"

namespace coachline::play {
namespace {

// Both numbers are measured from the middle of the screen, so negative ones are to the left and
// below.
Vec2 Point(Words& words) {
  const float x = words.Number("x in interface units from the middle");
  return {x, words.Number("y in interface units from the middle, upwards")};
}

const Command kTouch("touch", [](Words& words) -> Step {
  // Taps the point itself, without asking whether any widget is there.
  return [at = Point(words)](Player& player) { GetSystem<Fingers>().Tap(player, at); };
});

const Command kSwipe("swipe", [](Words& words) -> Step {
  const Vec2 from = Point(words);
  // Read in a statement of its own, because C++ doesn't fix the order in which a call's arguments
  // are evaluated, and the two distances could be swapped.
  const float dx = words.Number("a distance to the right");
  const Vec2 by(dx, words.Number("a distance upwards"));
  const float seconds = words.Number("seconds");
  // Checked while parsing, so that the script is refused before any of it runs.
  if (seconds < 0) throw ScriptError("a swipe cannot take less than no time");
  return [from, by, seconds](Player& player) {
    GetSystem<Fingers>().Swipe(player, from, by, seconds);
  };
});

const Report kOpened("opened", [](Words&) -> Step {
  return [](Player&) { PrintJson(TheDevice().openedUrls); };
});

// Adds an object before its children, and searches below it whether or not it matched, so tagged
// objects inside tagged ones are listed as well.
void AddTagged(const GameObject& object, const std::string& tag, nlohmann::ordered_json& list) {
  if (object.tag == tag) {
    const Vec3 at = object.Position();
    list.push_back({{"name", object.name},
                    {"x", Tidy(at.x)},
                    {"y", Tidy(at.y)},
                    {"z", Tidy(at.z)},
                    {"shown", object.Active()}});
  }
  for (const GameObject* child : object.ChildrenView()) AddTagged(*child, tag, list);
}

// Hidden objects too, unlike the scene's own search, so that a script sees what was put away.
const Report kObjects("objects", [](Words& words) -> Step {
  return [tag = words.Text("a tag")](Player&) {
    auto list = nlohmann::ordered_json::array();
    // Starts from the scene's roots at each run, so the list shows the objects as they are when
    // the line is reached.
    for (const Ref<GameObject>& root : SceneRoots()) AddTagged(*root, tag, list);
    PrintJson(list);
  };
});

}  // namespace
}  // namespace coachline::play
