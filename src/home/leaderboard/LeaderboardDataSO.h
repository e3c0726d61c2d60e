// Arranges the leaderboards into the categories and sub-categories of their screen.
#pragma once

#include <string_view>

#include "home/leaderboard/LeaderboardProvider.h"

namespace Ostrel {

struct LeaderboardDataSO {
  struct SubCategory {
    std::string SubCategoryName;
    std::shared_ptr<LeaderboardProvider> Provider;
  };

  struct Category {
    std::string CategoryName;
    std::vector<SubCategory> SubCatagories;
  };

  /// Reads data/LeaderboardData.json.
  static LeaderboardDataSO Load();
  /// Throws `DataError` for an unknown source or a repeated name.
  static LeaderboardDataSO Parse(std::string_view json);

  size_t MaxSubCategoryCount() const;

  std::vector<Category> Catagories;
};

}  // namespace Ostrel
