#include <gmock/gmock.h>

#include <ranges>

#include "platform/base/Json.h"
#include "platform/engine/input/PointerRouter.h"
#include "platform/engine/widgets/ScrollView.h"
#include "playtest/Playtest.h"
#include "playtest/Sight.h"

namespace Tamsel {
namespace {

using namespace testing;

/// A fingertip: the least square of the canvas that must reach a button wherever it lands in it.
constexpr float kFingertip = 120;

/// Where a fingertip over the middle of the button misses it, if it can.
std::optional<Vec2> Miss(const IPressHandler* handler, Vec2 middle) {
  constexpr int kSteps = 6;
  for (int x = 0; x <= kSteps; ++x) {
    for (int y = 0; y <= kSteps; ++y) {
      // Just inside the square, so that a target exactly a fingertip wide passes.
      const Vec2 offset = (Vec2(x, y) / float(kSteps) - 0.5f) * (kFingertip - 1);
      if (PointerRouter::PressHandlerAt(middle + offset) != handler) return offset;
    }
  }
  return std::nullopt;
}

/// The buttons on show that a fingertip can miss, with where. A backdrop, which covers the window, and a
/// button that its list has scrolled partly out of sight are left out.
std::vector<std::string> MissedButtons(const Stage& stage) {
  std::vector<std::string> missed;
  for (const auto& button : Sight::Buttons(stage)) {
    const IPressHandler* handler = PointerRouter::PressHandlerAt(button.point);
    const Node& node = dynamic_cast<const Component&>(*handler).GetNode();
    const ScrollView* list = node.FindInParents<ScrollView>();
    if (node.WorldRect().Encloses(stage.View()) ||
        (list && !list->GetNode().WorldRect().Encloses(node.WorldRect())))
      continue;
    if (const auto offset = Miss(handler, node.WorldRect().Center()))
      missed.push_back(fmt::format("{} at {:+.0f} {:+.0f}", button.name, offset->x, offset->y));
  }
  return missed;
}

struct Visit {
  const char* name;
  std::vector<std::string> commands;
};

class TouchTargetsTest : public TestWithParam<Vec2Int> {};

TEST_P(TouchTargetsTest, EveryButtonOfTheMenuPagesTheLevelAndTheirDialogsTakesAFingertip) {
  constexpr char kVeteran[] = "set level 28; set tutorials done; set events off; launch";
  const Visit visits[] = {
      {"settings", {kVeteran, "tap SettingsTab"}},
      {"account deletion", {kVeteran, "tap SettingsTab", "tap DeleteButton"}},
      {"rename", {kVeteran, "tap SettingsTab", "tap UsernameButton"}},
      {"leaderboards", {kVeteran, "tap LeaderboardTab"}},
      {"home", {kVeteran}},
      {"shop", {kVeteran, "tap ShopTab"}},
      {"level", {kVeteran, "play"}},
      {"in-level menu", {kVeteran, "play", "tap Settings"}},
      {"season pass", {"set level 45; set tutorials done; launch", "home", "tap PassButton"}},
  };
  for (const Visit& visit : visits) {
    Playtest game({.size = GetParam()});
    for (const auto& commands : visit.commands) {
      for (const auto command : std::views::split(std::string_view(commands), std::string_view("; ")))
        game.Run(std::string_view(command.begin(), command.end()));
    }
    EXPECT_THAT(MissedButtons(game.GetEngine().GetStage()), IsEmpty()) << visit.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, TouchTargetsTest,
                         Values(Vec2Int(540, 960), Vec2Int(540, 1200), Vec2Int(720, 960)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace Tamsel
