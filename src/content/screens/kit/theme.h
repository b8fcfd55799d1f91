#pragma once

#include "engine/base/color.h"
#include "engine/ui/text_layout.h"

namespace coachline {

enum class Currency { Cash, Diamond };

/// The one look of every screen. Lengths are interface units.
namespace theme {

inline constexpr Color kNight = Rgb(0x0a1222);          // opaque backgrounds
inline constexpr Color kPage = Rgb(0x0f1c38);           // behind a full-screen page
inline constexpr Color kPanel = Rgb(0x111d35, 0.9f);    // cards and bars over the world
inline constexpr Color kDialog = Rgb(0x16243f, 0.98f);  // what must be read
inline constexpr Color kWell = Rgb(0x060c19, 0.55f);    // sunk into a panel
inline constexpr Color kRaised = Rgb(0x2b4068);         // a plain button
inline constexpr Color kEdge = Rgb(0xffffff, 0.12f);
inline constexpr Color kScrim = Rgb(0x03070f, 0.68f);

inline constexpr Color kText = Rgb(0xffffff);
inline constexpr Color kMuted = Rgb(0xa3b3cf);
inline constexpr Color kInk = Rgb(0x1c1503);  // text on amber

inline constexpr Color kAmber = Rgb(0xffb81f);
inline constexpr Color kCash = Rgb(0x54dd86);
inline constexpr Color kDiamond = Rgb(0x4fd8ff);
inline constexpr Color kDanger = Rgb(0xf0555a);
inline constexpr Color kSelected = Rgb(0x2f7df6);  // the chosen one of a group of buttons

inline constexpr float kGapSmall = 8;
inline constexpr float kGap = 16;
inline constexpr float kGapLarge = 24;
inline constexpr float kRadius = 18;
inline constexpr float kControlRadius = 14;
inline constexpr float kControlHeight = 58;

/// Sums of `Widget::layer`, from back to front.
inline constexpr int kBarLayer = 10;
inline constexpr int kDialogLayer = 100;
inline constexpr int kHintLayer = 200;
inline constexpr int kCurtainLayer = 500;

/// A kind of lettering.
struct Type {
  float size;
  Weight weight;
  Color color = kText;
};
inline constexpr Type kHuge{56, Weight::Black};
inline constexpr Type kTitle{32, Weight::Black};
inline constexpr Type kHeading{24, Weight::Bold};
inline constexpr Type kStrong{20, Weight::Bold};
inline constexpr Type kBody{20, Weight::Medium};
inline constexpr Type kCaption{15, Weight::Bold, kMuted};

}  // namespace theme
}  // namespace coachline
