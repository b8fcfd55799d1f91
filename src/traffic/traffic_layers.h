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

// The areas of the navigation mesh.
inline constexpr int kWalkableArea = 0;    // road that is shared by both directions
inline constexpr int kPedestrianArea = 3;  // pavements and platforms
inline constexpr int kIncomingArea = 4;    // "gelis": under incoming road points
inline constexpr int kOutgoingArea = 5;    // "gidis": under outgoing ones

}  // namespace coachline
