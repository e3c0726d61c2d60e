// The build's configuration: its version, and the addresses and keys of each environment.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/Namespaces.h"

namespace Ostrel {

enum class DevelopmentEnvironment { QA = 0, Production = 1, Dev = 2 };
std::string_view NameOf(DevelopmentEnvironment environment);

struct Environment {
  std::string Scheme = "http";
  std::string Host = "127.0.0.1";
  int Port = 7350;
  std::string Key;
  std::string AndroidApplicationIndentifier = "com.tamselworks.APP_NAME";
  std::string IosApplicationIndetifier = "com.tamselworks.APP_NAME";
  std::string AttributionAppTokenAndroid;
  std::string AttributionAppTokeniOS;
  std::string LiveOpsHost;
  int LiveOpsPort = 443;
  std::string LiveOpsApiKey;
  std::string SessionRecordingSdkKey;
  std::string AdMediationSdkKey;
};

class ConfigurationData {
 public:
  /// An absent key keeps its default. Throws on a text that is no such record.
  static ConfigurationData Parse(std::string_view json);

  const Environment& GetEnvironment(DevelopmentEnvironment environment) const;
  const Environment& GetActiveEnvironment() const { return GetEnvironment(ActiveEnvironment); }
  const std::string& GetAndroidApplicationIdentifier(DevelopmentEnvironment environment) const {
    return GetEnvironment(environment).AndroidApplicationIndentifier;
  }
  /// Kept beside the Android identifier, though the game asks for it nowhere.
  const std::string& GetiOSApplicationIdentifier(DevelopmentEnvironment environment) const {
    return GetEnvironment(environment).IosApplicationIndetifier;
  }

  DevelopmentEnvironment ActiveEnvironment = DevelopmentEnvironment::QA;
  std::string ClientVersion;
  int BuildNumber = 0;
  std::string PrivacyPolicyUrl;
  std::string TermsOfServiceUrl;
  std::string SupportEmail;
  /// The game's pages in the app stores, unless live operations name others.
  std::string AndroidStoreUrl;
  std::string IosStoreUrl;

 private:
  Environment _dev;
  Environment _qa;
  Environment _production;
};

}  // namespace Ostrel
