/*
 * Splits a command line into words and runs the command that its first word names. Run looks the
 * name up in one table and hands the command the rest of the line, which it reads from left to
 * right and answers into a JSON object. Bad input is reported by throwing ArgumentError.
 */
#include "playtest/Command.h"

#include <algorithm>

#include "platform/base/Strings.h"

namespace Tamsel {

namespace {
// A new group of commands can be run only once it is added here.
CommandTable AllCommands() {
  CommandTable commands;
  AddAutoplayCommand(commands);
  AddBackendCommands(commands);
  AddBasicCommands(commands);
  AddBuyCommand(commands);
  AddLevelFlowCommands(commands);
  AddHomeCommand(commands);
  AddLevelCommands(commands);
  AddMonkeyCommand(commands);
  AddPlayerCommand(commands);
  return commands;
}

template <class T>
T ToNumber(const std::string& word) {
  const auto number = ParseNumber<T>(word);
  // The finite check also turns away a parsed infinity or NaN.
  if (!number || !std::isfinite(*number)) throw ArgumentError(fmt::format("\"{}\" is not a number.", word));
  return *number;
}
}  // namespace

bool Arguments::IsEmpty() const { return Trim(_rest).empty(); }

std::string Arguments::Word() {
  if (IsEmpty()) throw ArgumentError("An argument is missing.");
  // The view points into the caller's line, which must outlive the Arguments. From " set coins 5"
  // this takes "set" and leaves " coins 5".
  _rest = Trim(_rest);
  const std::string word(_rest.substr(0, _rest.find_first_of(" \t")));
  _rest.remove_prefix(word.size());
  return word;
}

std::string Arguments::OneOf(std::initializer_list<std::string_view> words) {
  std::string word = Word();
  if (std::ranges::count(words, word) == 0) {
    throw ArgumentError(fmt::format("\"{}\" is not one of: {}.", word, fmt::join(words, ", ")));
  }
  return word;
}

int Arguments::Integer() { return ToNumber<int>(Word()); }
double Arguments::Number() { return ToNumber<double>(Word()); }
// Leaves nothing behind, so a later Word throws.
std::string Arguments::Rest() { return std::string(Trim(std::exchange(_rest, {}))); }

Json Playtest::Run(std::string_view line) {
  // Built on the first call and shared by every Playtest after that.
  static const CommandTable commands = AllCommands();
  Arguments arguments(line);
  const std::string name = arguments.Word();
  if (!commands.contains(name)) throw ArgumentError(fmt::format("There is no command \"{}\".", name));
  Json answer = Json::object();
  commands.at(name)(*this, arguments, answer);
  return answer;
}

}  // namespace Tamsel
