// Keeps the label "Amount" at the coins in the wallet, on whatever screen or popup it is put.
#pragma once

#include "platform/engine/widgets/Label.h"

namespace Tamsel {

class CoinsCounter : public Component {
 public:
  void ShowWallet() { ShowWalletLess(0); }
  /// Holds back coins that have yet to fly in, until the wallet next changes.
  void ShowWalletLess(int64_t coins);

 protected:
  void OnCreate() override;

 private:
  Part<Label> _coinsText{this, "Amount"};
  int64_t _wallet = 0;
};

}  // namespace Tamsel
