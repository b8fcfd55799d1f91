#pragma once

#include <functional>
#include <string>
#include <string_view>

/// Scenes by name. One is loaded at a time.
namespace coachline::Scenes {

/// The builder makes the scene's objects with `GameObject::Create` and `Instantiate`. They sleep
/// until it returns, then wake in the order of the tree.
void Register(std::string name, std::function<void()> build);
bool Exists(std::string_view name);

/// Replaces the scene at the end of this tick; of several requests, the last one wins.
/// Throws for an unknown name.
void Load(std::string_view name);
/// The loaded scene's name; empty before the first.
const std::string& Current();

}  // namespace coachline::Scenes
