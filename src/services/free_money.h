#pragma once

#include <array>

#include "engine/scene/game_object.h"
#include "engine/ui/fwd.h"

namespace coachline {

struct IntKey;

/// The garage's panel of one-time rewards for following the maker's pages, and of the cash
/// advertisement.
class FreeMoneyManager : public Component {
 public:
  /// A page whose first visit pays.
  struct Page {
    const char* operation;
    const char* urlSetting;
    const IntKey* followed;
    int amount;
    bool diamonds;
  };
  /// A pressable button, and how it looks when done.
  struct ButtonPair {
    void ShowDone() const;
    Ref<GameObject> active, passive;
  };
  static const std::array<Page, 6> kPages;

  Ref<GameObject> freeMoneyPanel, successCashPanel, successDiamondPanel;
  Ref<Label> successCashLabel, successDiamondLabel, freeMoneyCount;
  ButtonPair watchVideo;
  std::array<ButtonPair, 6> followButtons;  // by page

  void WatchAdButton() const;
  void Follow(size_t page) const;
  void CheckStatus() const;
  void CheckActiveCount() const;
  void ClosePanelButton() const { freeMoneyPanel->SetActive(false); }
  void CloseCashSuccessButton() const { successCashPanel->SetActive(false); }
  void CloseDiamondSuccessButton() const { successDiamondPanel->SetActive(false); }

  void OnEnable() override;

 private:
  void OpenSuccessPanel(int amount, bool diamonds) const;
};

}  // namespace coachline
