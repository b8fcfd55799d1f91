/*
 * Obtains an invitation link for this installation, shares it, and at session start reports the
 * link that launched the game. Making one goes through the credentials and a POST to the server,
 * whose code is turned into the cached shortLink. Opening runs the other way: the code is cut from
 * the launch link, the server resolves it to the inviter's identifier, and that goes to
 * CloudReceiveAndSend. The server's answers arrive on a later tick, so shortLink is still
 * unchanged when RequestLink returns.
 */
#include "services/deep_link.h"

#include <nlohmann/json.hpp>

#include "core/pref_manager_bus.h"
#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/net/identifier.h"
#include "engine/storage/settings.h"
#include "engine/ui/label.h"
#include "garage/garage_invitations.h"
#include "garage/garage_notices.h"
#include "services/referrals.h"
#include "services/server_link.h"

namespace coachline {

void DeepLinkRef::RequestLink(std::function<void()> then) {
  GetSystem<ServerLink>().WithCredentials(*this, [this, then](const Credentials& own) {
    const std::string content =
        nlohmann::json{{"identifier", own.identifier}, {"secret", own.secret}}.dump();
    GetSystem<ServerLink>().Post(*this, "/api/links", content, [this, then](const JsonNode& reply) {
      if (!IsIdentifier(reply["code"].Text())) return;
      inputShortLink->text = shortLink =
          GetSystem<ServerLink>().UrlOf("/l/" + reply["code"].Text());
      if (then) then();
    });
  });
}

void DeepLinkRef::OnBtn_ShareLink() {
  // Without a link, the request runs first and calls back here; shortLink is filled by then, so
  // the second pass goes on to copy. If the request fails, nothing is copied.
  if (shortLink.empty()) return RequestLink([this] { OnBtn_ShareLink(); });
  TheDevice().CopyToClipboard("You have been invited by " + PrefManagerBus::CorpName() +
                              " Click the link below, download the game and win the prize!\n" +
                              shortLink);
  Garage<GarageNotices>().MainWarning("The link has been copied.");
}

void DeepLinkRef::OnBtn_ShareSocial(SharePlatform platform) {
  if (platform != SharePlatform::whatsapp) return OnBtn_ShareLink();
  TheDevice().OpenUrl(Settings::Current().Get("messageUrl") + "?text=" + UrlEncoded(shortLink));
}

void DeepLinkRef::StartSession() {
  // Only the link's code is used: the game asks its own server, never the host that a link names.
  ServerLink& server = GetSystem<ServerLink>();
  // The exchange leaves launchLink empty, so a later session in the same run can't report the link
  // again.
  const std::string link = std::exchange(server.launchLink, {});
  // "HOST/l/abc" gives "abc". Without a slash, npos + 1 wraps to 0 and the whole text is tried.
  const std::string code = link.substr(link.rfind('/') + 1);
  if (!IsIdentifier(code)) return;
  openedCode = code;
  server.Get(*this, "/l/" + code, [this](const JsonNode& reply) {
    CallbackWithLinkContent(reply["identifier"].Text());
  });
}

void DeepLinkRef::CallbackWithLinkContent(const std::string& canonicalIdentifier) const {
  if (!IsIdentifier(canonicalIdentifier)) return;
  CloudReceiveAndSend::Instance->AddScore(canonicalIdentifier, DeviceIdentifier(), openedCode);
  Garage<GarageInvitations>().ShowInvitedBy(canonicalIdentifier);
}

}  // namespace coachline
