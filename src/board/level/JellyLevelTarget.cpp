/*
 * Reads the goals of a jelly level, counts them down as pieces are collected, and tells when they
 * are all met. Find is the common lookup: Read uses it to refuse repeats and AmountOf to get what
 * is left.
 */
#include "board/level/JellyLevelTarget.h"

#include <fmt/core.h>

#include <algorithm>

#include "board/level/LevelField.h"

namespace Tamsel {

std::string JellyTarget::ToString() const {
  return fmt::format("{0} : {1} : {2}", Tamsel::ToString(Type), Amount, IsCompleted() ? "True" : "False");
}

JellyLevelTarget JellyLevelTarget::Read(const LevelField& field) {
  JellyLevelTarget goals;
  for (const auto& target : field["targets"].Required().Items()) {
    const std::string name = target["type"].Text();
    const auto type = ParseJellyTargetType(name);
    if (!type) target.Refuse("type: " + name + " is not part of the enum values of JellyBoardItemLayerTypes");
    // Find returns the first match while Collect lowers every match, so the two agree only as long
    // as each kind occurs once.
    if (goals.Find(*type)) target.Refuse("repeats the goal " + name);
    goals.Targets.push_back({*type, target["amount"].Int()});
  }
  return goals;
}

const JellyTarget* JellyLevelTarget::Find(JellyTargetTypes type) const {
  const auto found = std::ranges::find(Targets, type, &JellyTarget::Type);
  return found == Targets.end() ? nullptr : &*found;
}

int JellyLevelTarget::AmountOf(JellyTargetTypes type) const {
  const JellyTarget* target = Find(type);
  return target ? target->Amount : 0;
}

bool JellyLevelTarget::AreAllCompleted() const {
  // A level without goals counts as completed.
  return std::ranges::all_of(Targets, &JellyTarget::IsCompleted);
}

void JellyLevelTarget::Collect(JellyTargetTypes type, int count) {
  for (auto& target : Targets) {
    // Stops at 0, since completion tests for exactly 0: collecting 7 with 5 left gives 0, not -2.
    if (target.Type == type) target.Amount = std::max(0, target.Amount - count);
  }
}

std::string JellyLevelTarget::ToString() const {
  std::string text;
  for (const auto& target : Targets) text += target.ToString() + "\n";
  return text;
}

}  // namespace Tamsel
