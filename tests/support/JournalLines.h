// The SDK journal as lines of text, which are easy to compare.
#pragma once

#include <string>
#include <vector>

#include "platform/sdk/SdkJournal.h"

namespace Ostrel {

/// Each line is "<sdk> <action> <name>", followed by the fields as JSON when there are any. With `prefix`,
/// only the lines that start with it.
inline std::vector<std::string> JournalLines(const std::string& dataDir, std::string_view prefix = "") {
  std::vector<std::string> lines;
  for (const auto& entry : SdkJournal::Read(dataDir)) {
    std::string line = entry.Sdk + " " + entry.Action;
    if (!entry.Name.empty()) line += " " + entry.Name;
    if (!entry.Fields.empty()) line += " " + ToJsonText(entry.Fields);
    if (line.starts_with(prefix)) lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace Ostrel
