/*
 * Lets the player choose a category and a sub-category and has the list controller show the
 * provider behind them. A button changes the choice and calls ShowChoice, which marks the buttons
 * at once and loads in the background. If the load fails, LoadChoice moves the choice to the board
 * that the controller has on show. Initialize has to succeed before Show selects anything.
 */
#include "home/leaderboard/LeaderboardScreen.h"

#include <algorithm>
#include "core/BackgroundCall.h"

namespace Ostrel {

namespace {
constexpr char kCategoryButton[] = "leaderboard/CategoryButton";
constexpr char kSubCategoryButton[] = "leaderboard/SubCategoryButton";

void MarkSelected(const std::vector<Handle<LeaderboardSelectionButton>>& buttons, size_t selected) {
  for (size_t i = 0; i < buttons.size(); ++i) buttons[i]->SetSelection(i == selected);
}
}  // namespace

void LeaderboardScreen::Initialize() {
  TabScreen::Initialize();
  if (!CheckData()) return;
  // Each category remembers its own sub-category, so coming back to it returns to the board last
  // picked there.
  _chosenSubCategories.assign(_data.Catagories.size(), 0);
  CreateCategoryButtons();
  CreateSubCategoryButtons();
  // The pages glide past this one before its first show, so it already looks as that show will leave it.
  MarkChoice(0);
  _leaderboardSetSuccessfully = true;
}

// Empty lists are refused here because MarkChoice and CurrentProvider index them without a check
// of their own.
bool LeaderboardScreen::CheckData() const {
  if (_data.Catagories.empty()) {
    EngineLog().Error("A leaderboard should at least have 1 Category");
    return false;
  }
  if (std::ranges::any_of(_data.Catagories, [](const auto& each) { return each.SubCatagories.empty(); })) {
    EngineLog().Error("Each category should at least have 1 SubCategory");
    return false;
  }
  return true;
}

void LeaderboardScreen::CreateCategoryButtons() {
  // A single category leaves nothing to choose, so its name becomes a plain label and no category
  // buttons are made.
  if (_data.Catagories.size() == 1) {
    _onlyCategory->SetText(_data.Catagories.front().CategoryName);
    _onlyCategory->GetNode().Parent()->SetActive(true);
    return;
  }
  for (size_t i = 0; i < _data.Catagories.size(); ++i) {
    auto& button = _categoryHolder->Instantiate<LeaderboardSelectionButton>(kCategoryButton);
    button.SetName(_data.Catagories[i].CategoryName);
    button.SetSelection(false);
    button.SetButtonAction([this, i] { SelectCategory(i); });
    _categoryButtons.emplace_back(button);
  }
}

void LeaderboardScreen::CreateSubCategoryButtons() {
  // They have no names until a category is chosen.
  _subCategoryHolder->SetActive(false);
  if (_data.MaxSubCategoryCount() < 2) return;
  // One row of buttons serves every category, as long as the longest needs. With categories of 2
  // and 3 boards it has three, and MarkChoice hides the third for the first category.
  for (size_t i = 0; i < _data.MaxSubCategoryCount(); ++i) {
    auto& button = _subCategoryHolder->Instantiate<LeaderboardSelectionButton>(kSubCategoryButton);
    button.SetSelection(false);
    button.SetButtonAction([this, i] { SelectSubCategory(i); });
    _subCategoryButtons.emplace_back(button);
  }
}

Task<> LeaderboardScreen::Show(ViewData data) {
  if (!_leaderboardSetSuccessfully) {
    EngineLog().Error("Leaderboard hasn't be set successfully, can't show anything..");
  } else if (!_leaderboardController->ShownProvider()) {
    // Runs only while no board is on show, so a later visit keeps the board that is there.
    SelectCategory(_currentCategory.value_or(0));
  }
  return TabScreen::Show(std::move(data));
}

Task<> LeaderboardScreen::Refresh(ViewData) {
  // LoadChoice needs a category, as CurrentProvider reads the optional without a check.
  if (!_currentCategory) return {};
  return WarnOfNetworkError("refresh the leaderboard", LoadChoice());
}

void LeaderboardScreen::SelectCategory(size_t index) {
  _currentCategory = index;
  ShowChoice();
}

void LeaderboardScreen::SelectSubCategory(size_t index) {
  _chosenSubCategories[*_currentCategory] = index;
  ShowChoice();
}

void LeaderboardScreen::MarkChoice(size_t category) {
  MarkSelected(_categoryButtons, category);
  const auto& subCategories = _data.Catagories[category].SubCatagories;
  _subCategoryHolder->SetActive(subCategories.size() > 1);
  for (size_t i = 0; i < _subCategoryButtons.size(); ++i) {
    _subCategoryButtons[i]->GetNode().SetActive(i < subCategories.size());
    if (i < subCategories.size()) _subCategoryButtons[i]->SetName(subCategories[i].SubCategoryName);
  }
  // Comes last and uses the category's remembered index, since the same buttons stood for another
  // category's boards before.
  MarkSelected(_subCategoryButtons, _chosenSubCategories[category]);
}

void LeaderboardScreen::ShowChoice() {
  MarkChoice(*_currentCategory);
  EngineLog().Info("LeaderboardSelected: {0}", CurrentProvider()->LeaderboardId());
  // The marks have already changed by now, so the player sees the choice before its records
  // arrive.
  RunInBackground("load the leaderboard", LoadChoice());
}

Task<> LeaderboardScreen::LoadChoice() {
  try {
    co_await _leaderboardController->ShowLeaderboardAsync(CurrentProvider());
  } catch (const std::exception&) {
    // The marks must not stay on a board that failed to load. The error then goes on to the
    // caller, which knows what was being tried.
    ChooseShownBoard();
    throw;
  }
}

void LeaderboardScreen::ChooseShownBoard() {
  for (size_t category = 0; category < _data.Catagories.size(); ++category) {
    const auto& boards = _data.Catagories[category].SubCatagories;
    // Boards are matched by the address of their provider. If none is on show, nothing matches and
    // the choice stays as it is, ready for another try.
    const auto shown = std::ranges::find(boards, _leaderboardController->ShownProvider(),
                                         [](const auto& board) { return board.Provider.get(); });
    if (shown == boards.end()) continue;
    _currentCategory = category;
    _chosenSubCategories[category] = shown - boards.begin();
    return MarkChoice(category);
  }
}

const std::shared_ptr<LeaderboardProvider>& LeaderboardScreen::CurrentProvider() const {
  return _data.Catagories[*_currentCategory].SubCatagories[_chosenSubCategories[*_currentCategory]].Provider;
}

}  // namespace Ostrel
