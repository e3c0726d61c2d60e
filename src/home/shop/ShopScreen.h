// The main menu's shop page.
#pragma once

#include "core/BackgroundCall.h"
#include "home/shop/AbstractStoreItemsManager.h"
#include "ui/shell/TabScreen.h"

namespace Ostrel {

class ShopScreen : public TabScreen {
 public:
  void Initialize() override {
    TabScreen::Initialize();
    _storeManager->Initialize();
  }

  // The refresh runs in the background, so the page appears without waiting for the backend.
  // Initialize must have subscribed the listing before, or the refreshed items would not become
  // cards.
  Task<> Show(ViewData data) override {
    RunInBackground("refresh the shop", _storeManager->OnShown());
    return TabScreen::Show(std::move(data));
  }

 private:
  Part<AbstractStoreItemsManager> _storeManager{this};
};

}  // namespace Ostrel
