// The first service: reads the configuration, and loads text and data assets by path.
#pragma once

#include "core/InitializableSystem.h"
#include "core/config/ConfigurationData.h"
#include "platform/base/JsonFwd.h"
#include "platform/base/Log.h"

namespace Ostrel {

class ResourcesSystem : public InitializableSystem {
 public:
  /// `environment` stands in for the configuration's active one.
  explicit ResourcesSystem(IAppLogger& logger, std::optional<DevelopmentEnvironment> environment = {})
      : InitializableSystem("ResourcesSystem"), _logger(logger), _environment(environment) {}

  bool HasConfiguration() const { return _configuration.has_value(); }
  /// Throws `InvalidOperationError` when none was loaded.
  const Ostrel::ConfigurationData& ConfigurationData() const;

  /// The text of the asset at `path` below the assets folder. None, with an error line, when it is missing.
  /// Kept with the rest of the resources' interface, though the game calls it nowhere.
  Task<std::optional<std::string>> GetTextAssetDataAsync(std::string path) const;
  /// The data asset "data/<path>.json". Null, with an error line, when it is missing.
  Task<std::shared_ptr<const Json>> LoadScriptableObject(std::string path) const;
  /// Every data asset below "data/<path>", by name. Empty, with an error line, when there is none.
  std::vector<std::shared_ptr<const Json>> LoadAllScriptableObject(const std::string& path) const;

 private:
  Task<> Initialize() override;
  void LoadConfigData();
  void LogMissing(const std::string& path) const;

  IAppLogger& _logger;
  std::optional<DevelopmentEnvironment> _environment;
  std::optional<Ostrel::ConfigurationData> _configuration;
};

}  // namespace Ostrel
