/*
 * Reads the configuration from data/ResourcesData.json and hands out other assets as text or
 * parsed JSON. Initialize runs LoadConfigData, which fills _configuration for the accessor to
 * return. A missing asset is only logged, whereas malformed JSON throws.
 */
#include "core/config/ResourcesSystem.h"

#include "platform/base/Json.h"
#include "platform/base/ResourceLoader.h"

namespace Ostrel {

namespace {
std::optional<std::string> ReadDataAsset(const std::string& path) {
  return ResourceLoader::TryReadText("data/" + path + ".json");
}
}  // namespace

Task<> ResourcesSystem::Initialize() {
  LoadConfigData();
  // Reached even when the file was missing, so being initialised does not imply a configuration;
  // HasConfiguration tells the two apart.
  MarkInitialized();
  co_return;
}

void ResourcesSystem::LoadConfigData() {
  if (const auto text = ReadDataAsset("ResourcesData")) {
    _configuration = ConfigurationData::Parse(*text);
    // Applied after parsing because the parsed object brings its own value. With Dev given here
    // and Production in the file, GetActiveEnvironment returns the Dev record.
    if (_environment) _configuration->ActiveEnvironment = *_environment;
  } else {
    _logger.Error("Couldn't find ResourcesData file inside the Resources folder");
  }
}

const ConfigurationData& ResourcesSystem::ConfigurationData() const {
  if (!_configuration) throw InvalidOperationError("No configuration is loaded.");
  return *_configuration;
}

Task<std::optional<std::string>> ResourcesSystem::GetTextAssetDataAsync(std::string path) const {
  auto text = ResourceLoader::TryReadText(path);
  if (!text) LogMissing(path);
  co_return text;
}

Task<std::shared_ptr<const Json>> ResourcesSystem::LoadScriptableObject(std::string path) const {
  if (const auto text = ReadDataAsset(path)) co_return std::make_shared<const Json>(Json::parse(*text));
  LogMissing(path);
  co_return nullptr;
}

std::vector<std::shared_ptr<const Json>> ResourcesSystem::LoadAllScriptableObject(
    const std::string& path) const {
  std::vector<std::shared_ptr<const Json>> assets;
  for (const std::string& asset : ResourceLoader::List("data/" + path)) {
    // Other file types are skipped, so a folder holding only those counts as empty and is logged.
    if (asset.ends_with(".json"))
      assets.push_back(std::make_shared<const Json>(Json::parse(ResourceLoader::ReadText(asset))));
  }
  if (assets.empty()) LogMissing(path);
  return assets;
}

void ResourcesSystem::LogMissing(const std::string& path) const {
  _logger.Error("Couldn't find ResourcesData file inside the Resources folder name of: {}", path);
}

}  // namespace Ostrel
