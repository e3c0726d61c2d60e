/*
 * Wraps the popups of the level flows in tasks that open them, wait for the answer and close them
 * again. Callers get a plain bool or nothing, except where they must hold a handle to close the
 * popup themselves.
 */
#include "play/popups/FlowPopups.h"

#include "core/feedback/Feedback.h"
#include "ui/dialogs/ConnectionLostPopup.h"
#include "ui/dialogs/GeneralPopup.h"
#include "ui/dialogs/LoadingPopup.h"

namespace Tamsel {

namespace {

// A wait shorter than this ends before the loading content appears.
constexpr int kLoadingContentDelayMs = 750;

Task<Handle<IPopup>> OpenLoadingPopup(UISystem* ui, bool seeThrough, int contentDelayMs) {
  const auto popup = ui->InstantiatePopup<LoadingPopup>(PopupsResources::LoadingPopupTemplate);
  popup->Initialize(seeThrough, contentDelayMs);
  co_await ui->GetPopups().OpenAsync(popup);
  co_return popup;
}

}  // namespace

Task<Handle<IPopup>> ShowLoadingPopup(UISystem* ui) {
  return OpenLoadingPopup(ui, true, kLoadingContentDelayMs);
}

Task<Handle<IPopup>> ShowOpaqueLoadingPopup(UISystem* ui) { return OpenLoadingPopup(ui, false, 0); }

Task<> HideLoadingPopup(UISystem* ui, Handle<IPopup> loadingPopup) {
  // Hiding a popup that is no longer open does nothing.
  if (ui->GetPopups().IsOpen(loadingPopup)) co_await ui->GetPopups().CloseAsync(loadingPopup);
}

Task<> BehindLoadingPopup(UISystem* ui, Task<> work) {
  const auto loading = co_await ShowLoadingPopup(ui);
  // The error is kept instead of caught around the wait, because C++ allows no `co_await` inside a
  // catch handler. The popup closes first, and then the error goes on to the caller.
  const auto error = co_await ErrorOf(work);
  co_await HideLoadingPopup(ui, loading);
  if (error) std::rethrow_exception(error);
}

// Only creates and fills the popup; opening and closing it is up to the caller.
Handle<GeneralLayoutPopup> CreateLayoutPopup(UISystem& ui, LayoutData data) {
  const auto popup = ui.InstantiatePopup<GeneralLayoutPopup>(PopupsResources::GeneralLayoutPopup);
  popup->Initialize(std::move(data));
  return popup;
}

Task<bool> AskLayoutPopup(UISystem* ui, LayoutData data, std::optional<AudioName> sound) {
  Popups& popups = ui->GetPopups();
  const auto popup = CreateLayoutPopup(*ui, std::move(data));
  co_await popups.OpenAsync(popup);
  if (sound) Feedback::Play(*sound, VibrationName::ButtonPress);
  const auto answer = co_await popups.InteractAsync(popup);
  co_await popups.CloseAsync(popup);
  // Any answer but the action is false, including a `Close` that the popup gives by itself when a
  // countdown ends.
  co_return answer == GeneralLayoutInteraction::Action;
}

Task<bool> ShowMessage(UISystem* ui, Message message) {
  const auto popup = ui->InstantiatePopup<GeneralPopup>(PopupsResources::GeneralPopupTemplate);
  popup->Initialize({.HeaderText = message.Header,
                     .InformationText = message.Information,
                     .ActionButton1Text = message.Button,
                     .HasExitButton = true,
                     .IconName = message.Icon});
  co_return co_await ui->GetPopups().AskAsync(popup) == GeneralPopup::InteractionType::Action1;
}

Task<> ShowConnectionLost(UISystem* ui) {
  const auto popup = ui->InstantiatePopup<ConnectionLostPopup>(PopupsResources::ConnectionLostPopup);
  popup->Initialize("Okay");
  // The answer is dropped, as the player has nothing to choose here.
  co_await ui->GetPopups().AskAsync(popup);
}

}  // namespace Tamsel
