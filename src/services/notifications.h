#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/scene/component.h"
#include "engine/scene/system.h"

namespace coachline {

struct Notification {
  std::string title;
  std::string body;
  DateTime deliveryTime;
  std::optional<int> badgeNumber;
  bool reschedule = false;
  std::string group;
  /// Names of the icons that the system shows with it; the game's own where empty.
  std::string smallIcon, largeIcon;
};

/// Keeps notifications in the profile, and shows each when it is due or at the next start.
class NotificationScheduler : public System {
 public:
  NotificationScheduler();

  void Schedule(Notification notification);
  const std::vector<Notification>& Pending() const { return pending; }

  void BeginTick() override;

 private:
  void Store() const;

  std::vector<Notification> pending;
};

/// Sends the garage's notifications, beginning with one reminder for each installation.
class NotificationTest : public Component {
 public:
  /// Without a group it goes into the game's default one.
  static void SendNotification(Notification notification);
  static void CheckControlNotification();

  void Start() override;
};

/// The same door to the scheduler, without the default group.
class NotificationManager : public Component {
 public:
  static inline Ref<NotificationManager> _Instance;

  static void SendNotification(Notification notification);

  void Awake() override { _Instance = this; }
};

}  // namespace coachline
