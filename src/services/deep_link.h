#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace coachline {

/// Makes and shares the player's invitation link, and opens the one that the game was started with.
class DeepLinkRef : public Component {
 public:
  enum class SharePlatform { whatsapp, instagram, facebook, twitter };

  static inline Ref<DeepLinkRef> Instance;

  Ref<Label> inputShortLink;

  void OnBtn_CreateDeepLink() { RequestLink({}); }
  /// Copies the invitation to the clipboard, and says so.
  void OnBtn_ShareLink();
  void OnBtn_ShareSocial(SharePlatform platform);

  /// The first session of a run that began through a link pays for it and records it.
  void StartSession();
  void CallbackWithLinkContent(const std::string& canonicalIdentifier) const;

  void Awake() override { Instance = this; }

 private:
  void RequestLink(std::function<void()> then);

  std::string shortLink;
  std::string openedCode;  // of the link that the game was started with
};

}  // namespace coachline
