#include "platform/sdk/SdkJournal.h"

#include <fcntl.h>

#include <filesystem>
#include <fstream>

#include "platform/base/Clock.h"
#include "platform/base/Errors.h"
#include "platform/base/Json.h"
#include "platform/storage/Files.h"

namespace Ostrel {

namespace {

std::string CurrentPath(const std::string& dataDir) { return dataDir + "/sdk-journal.jsonl"; }
std::string OlderPath(const std::string& currentPath) { return currentPath + ".old"; }

PropertyValue ReadValue(const Json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number_integer()) return value.get<int>();
  if (value.is_number()) return value.get<double>();
  return value.is_string() ? value.get<std::string>() : value.dump();
}

void ReadFile(const std::string& path, std::vector<SdkJournal::Entry>& entries) {
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    const Json json = Json::parse(line, nullptr, false);
    if (!json.is_object()) continue;
    SdkJournal::Entry entry{json.value("sdk", ""), json.value("action", ""), json.value("name", "")};
    const Json fields = json.value("fields", Json::object());
    for (const auto& [key, value] : fields.items()) entry.Fields.emplace_back(key, ReadValue(value));
    entries.push_back(std::move(entry));
  }
}

}  // namespace

SdkJournal::SdkJournal(const std::string& dataDir, size_t maxFileBytes)
    : _path(CurrentPath(dataDir)), _maxFileBytes(maxFileBytes) {
  try {
    _file.emplace(_path, O_WRONLY | O_CREAT | O_APPEND);
  } catch (const LinkError&) {
    // Refused as every file of the game is that a link stands in for: the player should know.
    throw;
  } catch (const Error&) {
    return;
  }
  std::error_code error;
  const auto size = std::filesystem::file_size(_path, error);
  if (error || size == 0) return;
  Append("\n");  // The last run may have been killed in the middle of a line.
  _fileBytes = size + 1;
}

void SdkJournal::Append(std::string_view text) {
  if (!_file) return;
  try {
    _file->Write(text);
  } catch (const Error&) {
    _file.reset();
  }
}

void SdkJournal::Write(const Entry& entry) {
  const Json json = {{"time", FormatUtc(UtcNow())},
                     {"sdk", entry.Sdk},
                     {"action", entry.Action},
                     {"name", entry.Name},
                     {"fields", ToJson(entry.Fields)}};
  const std::string line = json.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
  if (line.size() > _maxFileBytes) return;
  if (_fileBytes + line.size() > _maxFileBytes) StartNewFile();
  Append(line);
  _fileBytes += line.size();
}

void SdkJournal::StartNewFile() {
  _file.reset();
  _fileBytes = 0;
  try {
    // The older file's lines are kept as long as the disk lets them be.
    Files::Rename(_path, OlderPath(_path));
  } catch (const Error&) {  // NOLINT(bugprone-empty-catch): the new file replaces them then.
  }
  try {
    _file.emplace(_path, O_WRONLY | O_CREAT | O_TRUNC | O_APPEND);
  } catch (const Error&) {  // NOLINT(bugprone-empty-catch): the game goes on without it.
  }
}

std::vector<SdkJournal::Entry> SdkJournal::Read(const std::string& dataDir) {
  std::vector<Entry> entries;
  ReadFile(OlderPath(CurrentPath(dataDir)), entries);
  ReadFile(CurrentPath(dataDir), entries);
  return entries;
}

}  // namespace Ostrel
