/*
 * Keeps pending notifications in a list mirrored to a JSON file in the profile, and shows each one
 * once its time has come. The constructor loads the file, Schedule appends and stores, and every
 * tick takes out the due ones and stores again if there were any. A notification that fell due
 * while the game was closed therefore appears on a tick after the next start. The two senders
 * differ in how they treat the group before handing over to the scheduler.
 */
#include "services/notifications.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/save_keys.h"
#include "engine/base/assets.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/storage/profile.h"

namespace coachline {
namespace {

// 6 * 60 * 60 is 21600 seconds, so the reminder falls due six hours after it is scheduled.
constexpr double kReminderSeconds = 6 * 60 * 60;

std::string FilePath() { return Profile::Current().File("notifications.json"); }

}  // namespace

NotificationScheduler::NotificationScheduler() {
  if (!std::filesystem::exists(FilePath())) return;
  // One try holds the whole loop: if reading the third of five entries throws, the first two stay
  // and the rest are dropped.
  try {
    for (const JsonNode& entry : JsonNode::Parse(ReadFile(FilePath()), FilePath()).Items()) {
      // A due time that doesn't parse becomes DateTime{} and the entry is kept. A missing badge
      // stays empty, which is different from a badge of 0.
      pending.push_back({entry["title"].Text(), entry["body"].Text(),
                         DateTime::ParseIso(entry["due"].Text()).value_or(DateTime{}),
                         entry.Has("badge") ? std::optional(entry["badge"].Int()) : std::nullopt,
                         entry.Bool("reschedule", false), entry.Text("group", ""),
                         entry.Text("small_icon", ""), entry.Text("large_icon", "")});
    }
  } catch (const std::exception& error) {
    LogWarning("some notifications were lost: {}", error.what());
  }
}

void NotificationScheduler::Schedule(Notification notification) {
  pending.push_back(std::move(notification));
  Store();
}

void NotificationScheduler::BeginTick() {
  // The predicate shows the notice as well as choosing it for removal. That works because erase_if
  // applies it exactly once to each element.
  const size_t shown = std::erase_if(pending, [](const Notification& notification) {
    if (notification.deliveryTime > WallClock::Now()) return false;
    TheDevice().ShowNotice(notification.title + "\n" + notification.body);
    return true;
  });
  // This runs every tick, so the file is rewritten only when the list has changed.
  if (shown > 0) Store();
}

void NotificationScheduler::Store() const {
  nlohmann::json list = nlohmann::json::array();
  for (const Notification& n : pending) {
    list.push_back({{"title", n.title},
                    {"body", n.body},
                    {"due", n.deliveryTime.Iso()},
                    {"reschedule", n.reschedule},
                    {"group", n.group},
                    {"small_icon", n.smallIcon},
                    {"large_icon", n.largeIcon}});
    // Left out when unset, so that loading gives back an empty badge.
    if (n.badgeNumber) list.back()["badge"] = *n.badgeNumber;
  }
  // Renamed into place, so that a crash leaves the old list or the new one.
  const std::string draft = FilePath() + ".new";
  std::error_code failure;
  // endl flushes, so a failed write shows in the stream's state and the rename is skipped. The
  // temporary stream is closed by the end of the condition, before the rename.
  if (std::ofstream(draft) << list.dump(1) << std::endl)
    std::filesystem::rename(draft, FilePath(), failure);
}

void NotificationTest::Start() {
  GetSystem<NotificationScheduler>();
  Invoke(5, CheckControlNotification);
}

void NotificationTest::CheckControlNotification() {
  if (keys::FirstSet.Get() != 0) return;
  LogDebug("CheckControlNotification");
  // The closing 1 is the badge number.
  SendNotification({"Come Back", "Passenger waiting for you !",
                    WallClock::Now().AddSeconds(kReminderSeconds), 1});
  keys::FirstSet.Set(1);
}

void NotificationTest::SendNotification(Notification notification) {
  if (notification.group.empty()) notification.group = "game_channel0";
  GetSystem<NotificationScheduler>().Schedule(std::move(notification));
}

void NotificationManager::SendNotification(Notification notification) {
  LogDebug("deliveryTime :{}", notification.deliveryTime.LocalIso());
  // A group set by the caller is dropped here, while NotificationTest keeps it and fills in an
  // empty one.
  notification.group.clear();
  GetSystem<NotificationScheduler>().Schedule(std::move(notification));
}

}  // namespace coachline
