#pragma once

// What a player must get past before the garage is theirs.

#include <functional>

#include "engine/scene/component.h"

namespace coachline {

/// Opens the privacy policy in the browser, or says that no address for it is set.
void OpenPrivacyPage();

/// Locks the garage when the game's data can't be read.
class CheckPermission : public Component {
 public:
  void Start() override;

  Ref<GameObject> PermissionRequiredParent;
  /// The garage's main buttons and top bar.
  RefList<GameObject> lockedOut;
};

/// Asks the system for access to storage.
class AskPermissionButton : public Component {
 public:
  void OnClick() { AskPermission(1); }
  void AskPermission(int askTime);
  bool CheckPermissions() const;
  void PermissionGranted();
  void PermissionDenied(int askedTime) const;

  Ref<GameObject> permissionAskParent, permissionDeniedParent, permissionRequiredWindowParent;
  /// Restarts the garage.
  std::function<void()> onGranted;
};

/// Shows the privacy prompt until it has been accepted once.
class PolicyAccept : public Component {
 public:
  void OnEnable() override;
  void AcceptButton() const;
  void OpenPolicy() const;

  Ref<GameObject> policyPanel;
};

}  // namespace coachline
