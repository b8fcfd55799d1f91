#pragma once

#include "engine/scene/game_object.h"
#include "engine/ui/scroll_view.h"

namespace coachline {

/// A scrolling list of which one entry is marked.
struct PictureList {
  /// Marks an entry, cut to the list's ends, centres on it and gives its index.
  int Choose(int index) const {
    index = std::clamp(index, 0, static_cast<int>(marks.size()) - 1);
    for (int i = 0; i < std::ssize(marks); ++i) marks[i]->SetActive(i == index);
    view->CenterOn(*marks[index]);
    return index;
  }

  Ref<ScrollView> view;
  RefList<GameObject> marks;  ///< One in the middle of each entry.
};

}  // namespace coachline
