/*
 * Checks what an event marker shows and how the challenge tally counts. The first test runs a
 * table of records through Marker, which builds a spawner from a template, and looks at the icon
 * it produced. The second changes one saved level and has EventStatus count again.
 */
#include "world/event_markers.h"
#include "core/save_keys.h"
#include "engine/render/text_3d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"
#include "support/freeroam_test.h"
#include "world/event_properties.h"
#include "world/event_status.h"

namespace coachline {
namespace {

class Markers : public FreeroamTest {
 protected:
  static EventIconSpawner& Marker(const std::string& icon, EventRecord record) {
    // The record and icon name go on the template, so the marker already has them when the
    // instance is made.
    const Template marker("marker", [&](GameObject& root) {
      root.Add<EventProperties>(record);
      root.Add<EventIconSpawner>().iconNameToSpawn = icon;
    });
    return *Instantiate(marker).Get<EventIconSpawner>();
  }
};

TEST_F(Markers, APickupShowsItsPrizeAndAChallengeItsNumber) {
  StartDrive();
  struct Case {
    std::string icon;
    EventRecord record;
    std::string label;
    bool cash, diamond, mapIcon;
  };
  // For FreeMoney the number picks the prize: 0 is cash, 1 a diamond, 2 both with no label.
  // Elsewhere it counts from 0 and is shown one higher, so 3 reads as 4.
  const Case cases[] = {
      {"FreeMoney", {.eventType = "FreeMoney", .eventNo = "0"}, "CASH", true, false, false},
      {"FreeMoney", {.eventType = "FreeMoney", .eventNo = "1"}, "DIAMOND", false, true, false},
      {"FreeMoney", {.eventType = "FreeMoney", .eventNo = "2"}, "", true, true, false},
      {"StreetShow",
       {.eventType = "StreetShow", .eventNo = "3", .eventName = "SMASH-X"},
       "4",
       false,
       false,
       false},
      {"Station",
       {.eventType = "Cargo", .eventNo = "0", .eventName = "Station"},
       "1",
       false,
       false,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record.eventName + " " + c.record.eventNo);
    const EventIconSpawner& marker = Marker(c.icon, c.record);
    ASSERT_TRUE(marker.go);
    const EventIcon& icon = *marker.go->Get<EventIcon>();
    EXPECT_EQ(icon.label->text, c.label);
    // An icon may lack these parts, so they are checked only where present.
    if (icon.cash) {
      EXPECT_EQ(icon.cash->ActiveSelf(), c.cash);
    }
    if (icon.diamond) {
      EXPECT_EQ(icon.diamond->ActiveSelf(), c.diamond);
    }
    EXPECT_EQ(static_cast<bool>(marker.minimapIcon), c.mapIcon);
    // On the map it carries the same number.
    if (marker.minimapIcon) {
      EXPECT_EQ(marker.minimapIcon->Child(0).Child(0).Get<Text3D>()->text, c.label);
    }
  }
}

TEST_F(Markers, TheChallengeTallyCountsStartersAndCompletionsAfresh) {
  StartDrive();
  EventStatus& status = *EventStatus::Instance;
  const auto before = status.kinds;
  ASSERT_GT(status.total.count, 0);
  keys::EventLevel("TimeTrial", "0").Set(1);
  // Counting twice shows that a recount starts from nothing; a tally that added up would give 2
  // completed.
  status.GetEventsStatus();
  status.GetEventsStatus();
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(status.kinds[i].count, before[i].count) << EventStatus::kKinds[i];
  }
  EXPECT_EQ(status.total.completed, 1);
  EXPECT_FLOAT_EQ(status.totalEventCompletedPercentage,
                  1.f / static_cast<float>(status.total.count));
  EXPECT_EQ(EventStatus::Tally{}.Fraction(), 0) << "nothing to complete";
}

}  // namespace
}  // namespace coachline
