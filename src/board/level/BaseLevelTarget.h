// The goals of a level, counted down as it is played. Each board mode has its own kinds of goal.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/level/LevelField.h"

namespace Tamsel {

template <class Kind>
struct BaseTarget {
  bool IsCompleted() const { return Amount == 0; }

  Kind Type{};
  /// How many are still to collect.
  int Amount = 0;
};

template <class Kind>
std::string ToString(const BaseTarget<Kind>& target) {
  return std::string(ToString(target.Type)) + " : " + std::to_string(target.Amount) +
         (target.IsCompleted() ? " : True" : " : False");
}

template <class Kind>
struct BaseLevelTarget {
  using Target = BaseTarget<Kind>;

  BaseLevelTarget() = default;
  BaseLevelTarget(std::vector<Target> targets) : Targets(std::move(targets)) {}

  /// The goal of that kind, or null.
  const Target* Find(Kind type) const {
    const auto found = std::ranges::find(Targets, type, &Target::Type);
    return found == Targets.end() ? nullptr : &*found;
  }

  /// What is left of that goal; 0 when the level does not set it.
  int AmountOf(Kind type) const {
    const Target* target = Find(type);
    return target ? target->Amount : 0;
  }

  bool AreAllCompleted() const { return std::ranges::all_of(Targets, &Target::IsCompleted); }

  /// Lowers the goal of that kind, if there is one, but not below 0.
  void Collect(Kind type, int count = 1) {
    for (auto& target : Targets) {
      if (target.Type == type) target.Amount = std::max(0, target.Amount - count);
    }
  }

  std::string ToString() const {
    std::string text;
    for (const auto& target : Targets) text += Tamsel::ToString(target) + "\n";
    return text;
  }

  /// In the order of the file; no kind occurs twice.
  std::vector<Target> Targets;

 protected:
  static std::vector<Target> ReadTargets(const LevelField& field, auto parseKind,
                                         const std::string& kindsName) {
    BaseLevelTarget goals;
    for (const auto& target : field["targets"].Required().Items()) {
      const std::string name = target["type"].Text();
      const auto type = parseKind(name);
      if (!type) target.Refuse(fmt::format("type: {} is not part of the enum values of {}", name, kindsName));
      if (goals.Find(*type)) target.Refuse("repeats the goal " + name);
      goals.Targets.push_back({*type, target["amount"].Int()});
    }
    return goals.Targets;
  }
};

}  // namespace Tamsel
