// One command of the driver, and the reading of its arguments.
#pragma once

#include <initializer_list>
#include <map>
#include <string>

#include "platform/base/Json.h"
#include "playtest/Playtest.h"

namespace Tamsel {

/// The rest of a command line, read from left to right. What is missing or malformed throws.
class Arguments {
 public:
  explicit Arguments(std::string_view line) : _rest(line) {}

  bool IsEmpty() const;
  std::string Word();
  /// The next word, which must be among `words`.
  std::string OneOf(std::initializer_list<std::string_view> words);
  int Integer();
  double Number();
  /// Everything that is left, spaces included.
  std::string Rest();

 private:
  std::string_view _rest;
};

/// Acts, and adds to `answer` whatever it has to tell.
using Command = void (*)(Playtest& playtest, Arguments& arguments, Json& answer);
using CommandTable = std::map<std::string, Command>;

void AddAutoplayCommand(CommandTable& commands);
void AddBackendCommands(CommandTable& commands);
void AddBasicCommands(CommandTable& commands);
void AddBuyCommand(CommandTable& commands);
void AddLevelFlowCommands(CommandTable& commands);
void AddHomeCommand(CommandTable& commands);
void AddLevelCommands(CommandTable& commands);
void AddMonkeyCommand(CommandTable& commands);
void AddPlayerCommand(CommandTable& commands);

/// The answer to "state".
Json ReportState(Playtest& playtest);

}  // namespace Tamsel
