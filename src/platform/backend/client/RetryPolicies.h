// Every retry policy of the game, side by side: how often each call is tried, the pauses between its tries,
// and what ends them. Under `RetryOnNetwork`, an answer or a failure other than the network's ends any of
// them at once; under `RunTries`, the round tells whether it is done.
//
// The ways to call under them differ in the policy, the ids of the writes, and what is told of a failure:
//
// | entry point                    | policy    | ids of the writes             | logs, reports  | failure   |
// | ------------------------------ | --------- | ----------------------------- | -------------- | --------- |
// | `RetryOnNetwork`               | any       | the caller's scope            | neither        | thrown    |
// | `RunTries`                     | any       | each round's own              | neither        | the round |
// | `WithNetworkRetries`           | `Network` | one new scope for all tries   | neither        | thrown    |
// | `AnswerWithRetries`            | `Network` | one new scope for all tries   | each try, last | thrown    |
// | `RetryOnNetworkError`          | `Network` | one new scope for all tries   | each try, last | given     |
// | `Constants::UpdateServerAsync` | `Network` | one new scope for all tries   | each try, last | dropped   |
// | `SendUnder`                    | `Network` | a lasting scope, every launch | each try, last | given     |
//
// "Each try, last": each try that the network failed is a warning, and the failure that ends the tries an
// error, also reported. A caller of one that drops the failure hears of none.
//
// Not retries, so not here: the start made again after its failure, which waits for the player's "Try Again"
// or a pause that stands in for it when no popup can ask (`GameCoordinator`); and the server's pings of the
// connectivity monitor (`GameServerProbe`), whose tries tell whether the line is down, and carry no call.
#pragma once

#include "platform/backend/client/RetryPolicy.h"

namespace Ostrel::RetryPolicies {

/// A call that someone waits for: a lost request or answer is often a moment's loss, so the tries follow at
/// once, and after a few the caller hears of the failure.
inline constexpr RetryPolicy Network{.name = "network", .tries = 5, .triesAtOnce = 5};

/// A purchase, whose tries all carry its one request id, so that the backend applies it once; when they run
/// out with the purchase perhaps made, the backend is asked whether it was.
inline constexpr RetryPolicy Purchase{.name = "purchase", .tries = 5, .triesAtOnce = 5};

/// A reading that nothing would ask for again, as an event's record when its countdown ends: a few tries at
/// once, then one at intervals for as long as the network fails it.
inline constexpr RetryPolicy UntilOnline = RetryPolicy::Endless(
    "until online", /*triesAtOnce=*/5, /*firstPauseSeconds=*/5, /*longestPauseSeconds=*/5);

/// A service that the start goes on without, whose first reading failed on the network: it is read again at
/// intervals, each time under `Network`, until it is read or fails otherwise. It also ends once the service
/// has been read by other means.
inline constexpr RetryPolicy InitializeWhenOnline = RetryPolicy::Endless(
    "initialize when online", /*triesAtOnce=*/0, /*firstPauseSeconds=*/3, /*longestPauseSeconds=*/3);

/// The rounds that read the holdings again after a purchase left them in doubt, each read under `Network`.
/// Short at first, as a flaky line often answers again soon; long enough later not to matter offline. A
/// return of the line cuts a pause short, and the rounds end once nothing is in doubt.
inline constexpr RetryPolicy CatchUpHoldings = RetryPolicy::Endless(
    "catch up holdings", /*triesAtOnce=*/0, /*firstPauseSeconds=*/2, /*longestPauseSeconds=*/30);

/// The sends of the kept results of won levels while the backend cannot carry their writes out, as while its
/// storage is full, or the device's storage refuses them. Such a spell may last long, so the pauses grow; the
/// sends end once no write waits for either.
inline constexpr RetryPolicy SendResultsAgain = RetryPolicy::Endless(
    "send results again", /*triesAtOnce=*/0, /*firstPauseSeconds=*/5, /*longestPauseSeconds=*/60);

/// The sends of one kept result, each of which runs under `Network`, counted over launches, the level's end
/// and the network's return, which start them: none waits a pause of its own. A write whose answer is lost
/// every time must not be sent for ever, so the result is given up after these. Sends under
/// `SendResultsAgain` do not count.
inline constexpr RetryPolicy ResultSends{.name = "result sends", .tries = 20, .triesAtOnce = 20};

/// The saves of the preferences that the device's storage refused: one costs no more than a refused write, so
/// they follow each other quickly, and the results kept in them are on the disk soon after space returns.
/// They end once the storage has taken every change.
inline constexpr RetryPolicy SavePreferencesAgain = RetryPolicy::Endless(
    "save preferences again", /*triesAtOnce=*/0, /*firstPauseSeconds=*/1, /*longestPauseSeconds=*/1);

}  // namespace Ostrel::RetryPolicies

namespace Ostrel {

/// How often a call is tried while it fails on the network.
constexpr int kNetworkTries = RetryPolicies::Network.tries;

}  // namespace Ostrel
