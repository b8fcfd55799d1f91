#pragma once

/// The object layers that the rules test for. Traffic's own are in traffic/traffic_layers.h.
namespace coachline::layers {

inline constexpr int kBus = 9;
inline constexpr int kMinimap = 16;  // only the map's camera sees it
inline constexpr int kIgnoredByRearProbe = 18;
inline constexpr int kSilentContact = 20;  // no crash sound and no sparks

}  // namespace coachline::layers
