#include "home/widgets/HomeScreenDoubleModifier.h"

#include "core/BackgroundCall.h"
#include "core/Constants.h"
#include "platform/backend/services/InventoryService.h"
#include "platform/backend/system/SystemsContainer.h"
#include "platform/base/Runtime.h"

namespace Tamsel {

namespace {
constexpr double kSecondsPerDay = 24 * 60 * 60;

/// The badge has room for two units, so days go without their minutes.
std::string Shorten(double secondsLeft, const std::string& time) {
  return secondsLeft < kSecondsPerDay ? time : time.substr(0, time.rfind(' '));
}
}  // namespace

void HomeScreenDoubleModifier::Initialize() {
  Listen(_timer.OnDisplayTimer,
         [this](double left, double, const std::string& time) { _timerText->SetText(Shorten(left, time)); });
  Listen(_timer.OnTimerFinished,
         [] { RunInBackground("refresh the inventory", GetSystem<InventoryService>().RefreshAsync()); });
  Keep(GetSystem<InventoryService>().Subscribe([this](const InventoryService& changed) { OnNext(changed); }));
}

void HomeScreenDoubleModifier::OnUpdate() { _timer.OnUpdate(DeltaTime()); }

void HomeScreenDoubleModifier::OnNext(const InventoryService& inventory) {
  bool any = false;
  double seconds = 0;
  for (const auto& item : inventory.Items()) {
    if (item.Id.find(Constants::BLOCK_MODIFIER_ITEM_CATEGORY) == std::string::npos) continue;
    any = true;
    seconds += item.NumericProperties.ValueOr("duration");
  }
  _doubleModifierIcon->SetActive(any);
  // A countdown of nothing would end at once, and ask for refresh after refresh.
  if (seconds > 0) {
    _timer.Restart(seconds);
  } else {
    _timer.Stop();
  }
}

}  // namespace Tamsel
