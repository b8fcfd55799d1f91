#pragma once

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace coachline {

/// Shows the device's notices one at a time, in real time.
class NoticeBoard : public Component {
 public:
  void Start() override { StartSequence(ShowNotices()); }

  Ref<GameObject> panel;
  Ref<Label> label;

 private:
  Sequence ShowNotices() const;
};

}  // namespace coachline
