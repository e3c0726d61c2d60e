/*
 * Hands all holdings to `ReadAgainAsync` and waits for it.
 */
#include "events/model/RefreshHoldings.h"

#include "core/store/ReadHoldings.h"

namespace Tamsel {

Task<> RefreshHoldings() { co_await ReadAgainAsync(Holdings::All(), FailedReads::OneTry); }

}  // namespace Tamsel
