// The shop as a popup, for a player who is short of coins. Its only answer is "Close".
#pragma once

#include "home/shop/AbstractStoreItemsManager.h"
#include "ui/popups/AnimatedPopup.h"

namespace Tamsel {

class ShopPopup : public AnimatedPopup<std::string> {
 public:
  Task<> Open(bool animate) override {
    _storeManager->Initialize();
    co_await AnimatedPopup::Open(animate);
    co_await _storeManager->OnShown();
  }

 protected:
  void OnCreate() override {
    SelectOnClick("Close", "Close");
    MarkInitialized();
  }

 private:
  Part<AbstractStoreItemsManager> _storeManager{this};
};

}  // namespace Tamsel
