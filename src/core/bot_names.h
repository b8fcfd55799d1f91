#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace coachline {

/// The names that bots go by, from assets/names.json.
class NamesToList : public Component {
 public:
  static inline Ref<NamesToList> Instance;
  void Awake() override;
  std::vector<std::string> nameList;
};

}  // namespace coachline
