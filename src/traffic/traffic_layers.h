#pragma once

namespace coachline {

inline constexpr int kTrafficLayer = 10;       // traffic vehicles and their stop lines
inline constexpr int kTrafficSoundLayer = 22;  // triggers that only the player's bus sets off
/// Barriers that stop the player's bus and let traffic through: road locks and toll arms.
inline constexpr int kBarrierLayer = 23;

// The road points of route guidance.
inline constexpr int kNavIncomingLayer = 24;
inline constexpr int kNavOutgoingLayer = 25;
inline constexpr int kNavWalkableLayer = 26;
inline constexpr int kNavIntersectionLayer = 27;
/// The snappers and the bus's follower, which rays pass through.
inline constexpr int kNavSensorLayer = 2;

}  // namespace coachline
