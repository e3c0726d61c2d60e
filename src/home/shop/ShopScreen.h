// The main menu's shop page.
#pragma once

#include "home/shop/AbstractStoreItemsManager.h"
#include "ui/shell/TabScreen.h"

namespace Ostrel {

class ShopScreen : public TabScreen {
 public:
  void Initialize() override {
    TabScreen::Initialize();
    _storeManager->Initialize();
  }

  Task<> Show(ViewData data) override {
    _storeManager->OnShown().Detach();
    return TabScreen::Show(std::move(data));
  }

 private:
  Part<AbstractStoreItemsManager> _storeManager{this};
};

}  // namespace Ostrel
