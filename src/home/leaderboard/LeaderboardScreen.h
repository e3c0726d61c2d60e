// The main menu's page of leaderboards: one list, chosen by category and sub-category.
#pragma once

#include <optional>

#include "home/leaderboard/LeaderboardDataSO.h"
#include "home/leaderboard/LeaderboardScrollController.h"
#include "home/leaderboard/LeaderboardSelectionButton.h"
#include "ui/shell/TabScreen.h"

namespace Ostrel {

class LeaderboardScreen : public TabScreen {
 public:
  explicit LeaderboardScreen(LeaderboardDataSO data) : _data(std::move(data)) {}

  void Initialize() override;
  /// Loads the list only while none has been loaded.
  Task<> Show(ViewData data) override;
  /// Loads the chosen list again, once there is one.
  Task<> Refresh(ViewData data) override;

 private:
  using Buttons = std::vector<Handle<LeaderboardSelectionButton>>;

  bool CheckData() const;
  void CreateCategoryButtons();
  void CreateSubCategoryButtons();
  void SelectCategory(size_t index);
  void SelectSubCategory(size_t index);
  void MarkChoice(size_t category);
  void ShowChoice();
  /// A failure takes the choice back to the rows that stay in the list.
  Task<> LoadChoice();
  void ChooseShownBoard();
  const std::shared_ptr<LeaderboardProvider>& CurrentProvider() const;

  LeaderboardDataSO _data;
  /// Stands in for the category buttons when there is only one category.
  Part<Label> _onlyCategory{this, "Header/Title"};
  Part<Node> _categoryHolder{this, "Categories"};
  Part<Node> _subCategoryHolder{this, "SubCategories"};
  Part<LeaderboardScrollController> _leaderboardController{this};
  Buttons _categoryButtons, _subCategoryButtons;
  /// Each category remembers its own.
  std::vector<size_t> _chosenSubCategories;
  std::optional<size_t> _currentCategory;
  bool _leaderboardSetSuccessfully = false;
};

}  // namespace Ostrel
