// An input of the console. It hands its text over when the developer presses Return or leaves the field.
#pragma once

#include "harness/console/ConsoleViewBuilder.h"
#include "platform/engine/widgets/TextField.h"

namespace Tamsel {

class ConsoleInputRow : public Component {
 public:
  /// `entry` outlives the row.
  void Bind(ConsoleEntry& entry);

 private:
  void OnUpdate() override;
  void OnDisable() override { Commit(); }
  /// A refused text gives way to the last accepted one.
  void Commit();

  Part<TextField> _field{this};
  ConsoleEntry* _entry = nullptr;
};

}  // namespace Tamsel
