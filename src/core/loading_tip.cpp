/*
 * Picks a random entry of tips.json a fifth of a second after the start and puts its text into the
 * label.
 */
#include "core/loading_tip.h"

#include <vector>

#include "core/localization.h"
#include "engine/base/json.h"
#include "engine/base/random.h"
#include "engine/ui/label.h"

namespace coachline {
namespace {

constexpr float kShowDelaySeconds = 0.2f;

}  // namespace

void RandomTextLoaderTip::Start() {
  Invoke(kShowDelaySeconds, [this] {
    const std::vector<JsonNode> tips = JsonNode::LoadAsset("tips.json").Items();
    label->text = ZorvLocalizeBase::FindID(Random().Pick(tips).Text());
  });
}

}  // namespace coachline
