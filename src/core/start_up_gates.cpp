/*
 * Decides at start-up which panels block the garage, from the device's storage permission and the
 * stored policy answer. A request for access ends in `onGranted` or in `PermissionDenied`.
 */
#include "core/start_up_gates.h"

#include "core/save_keys.h"
#include "engine/device/device.h"
#include "engine/scene/resources.h"
#include "engine/storage/settings.h"

namespace coachline {

void CheckPermission::Start() {
  // The test template is loaded only once permission is there. Both must succeed.
  const bool readable = TheDevice().storagePermission && Resources::LoadTemplate("Misc/TestObject");
  PermissionRequiredParent->SetActive(!readable);
  if (readable) return;
  for (const auto& panel : lockedOut) panel->SetActive(false);
}

bool AskPermissionButton::CheckPermissions() const { return TheDevice().storagePermission; }

void AskPermissionButton::AskPermission(int askTime) {
  TheDevice().askStoragePermission() ? PermissionGranted() : PermissionDenied(askTime);
}

void AskPermissionButton::PermissionGranted() {
  // Checks the permission again before going on, and `onGranted` must be set by then, since
  // calling an empty `std::function` throws.
  CheckPermissions() ? onGranted() : PermissionDenied(1);
}

void AskPermissionButton::PermissionDenied(int askedTime) const {
  keys::DeniedPermission.Add(1);
  // 0 shows the asking panel and 1 the denied one. Other values are just counted.
  if (askedTime != 0 && askedTime != 1) return;
  permissionAskParent->SetActive(askedTime == 0);
  permissionDeniedParent->SetActive(askedTime == 1);
  permissionRequiredWindowParent->SetActive(true);
}

void PolicyAccept::OnEnable() { policyPanel->SetActive(keys::PrivacyPolicyAccept.Get() != 1); }

void PolicyAccept::AcceptButton() const { keys::PrivacyPolicyAccept.Set(1); }

void OpenPrivacyPage() {
  if (!TheDevice().OpenUrl(Settings::Current().Get("privacyUrl"))) {
    TheDevice().ShowNotice("No web address is set for this page.");
  }
}

void PolicyAccept::OpenPolicy() const { OpenPrivacyPage(); }

}  // namespace coachline
