// The goals of a level, counted down as it is played.
#pragma once

#include <string>
#include <vector>

#include "board/level/JellyTargetTypes.h"

namespace Tamsel {

class LevelField;

struct JellyTarget {
  bool IsCompleted() const { return Amount == 0; }
  std::string ToString() const;

  JellyTargetTypes Type = JellyTargetTypes::Jelly;
  /// How many are still to collect.
  int Amount = 0;
};

struct JellyLevelTarget {
  static JellyLevelTarget Read(const LevelField& field);

  /// The goal of that kind, or null.
  const JellyTarget* Find(JellyTargetTypes type) const;
  /// What is left of that goal; 0 when the level does not set it.
  int AmountOf(JellyTargetTypes type) const;
  bool AreAllCompleted() const;

  /// Lowers the goal of that kind, if there is one, but not below 0.
  void Collect(JellyTargetTypes type, int count = 1);

  std::string ToString() const;

  /// In the order of the file; no kind occurs twice.
  std::vector<JellyTarget> Targets;
};

}  // namespace Tamsel
