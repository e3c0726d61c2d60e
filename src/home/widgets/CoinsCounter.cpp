#include "home/widgets/CoinsCounter.h"

#include "core/Constants.h"
#include "platform/backend/services/EconomyService.h"
#include "platform/backend/system/SystemsContainer.h"

namespace Tamsel {

void CoinsCounter::OnCreate() {
  auto* economy = FindSystem<EconomyService>();
  if (!economy) return;
  Keep(economy->Subscribe([this](const EconomyService& changed) {
    _wallet = changed.Balance(Constants::CURRENCIES_COINS);
    ShowWallet();
  }));
}

void CoinsCounter::ShowWalletLess(int64_t coins) {
  // A reward that never reached the backend can be more than the wallet holds.
  _coinsText->SetText(std::to_string(std::max<int64_t>(_wallet - coins, 0)));
}

}  // namespace Tamsel
