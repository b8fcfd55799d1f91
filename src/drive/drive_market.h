#pragma once

#include "drive/menu_controller.h"

namespace coachline {

/// Opens the market over a drive, which stands still meanwhile.
class DriveMarket : public DriveTopic {
 public:
  Ref<GameObject> marketHolder;  // on the screen

  void OpenMarket();
  void CloseMarket();
  /// Resumes the drive.
  void CloseMarketAsk();
};

}  // namespace coachline
