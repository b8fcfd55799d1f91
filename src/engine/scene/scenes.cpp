/*
 * Keeps scene builders by name in the current `World`, and notes there which scene to load next
 * without building it.
 */
#include "engine/scene/scenes.h"

#include <fmt/core.h>

#include "engine/scene/world.h"

namespace coachline::Scenes {

void Register(std::string name, std::function<void()> build) {
  World::Current().scenes[std::move(name)] = std::move(build);
}

bool Exists(std::string_view name) { return World::Current().scenes.contains(name); }

void Load(std::string_view name) {
  // Checked before anything is stored, so an unknown name leaves an earlier request standing.
  if (!Exists(name)) throw std::runtime_error(fmt::format("there is no scene \"{}\"", name));
  World::Current().pendingScene = name;
}

const std::string& Current() { return World::Current().currentScene; }

}  // namespace coachline::Scenes
