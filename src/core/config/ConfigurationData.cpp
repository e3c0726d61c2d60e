/*
 * Turns the configuration's JSON text into a ConfigurationData and picks one of its three
 * environment records. Parse starts from a default-constructed object and overwrites it member by
 * member, handing the nested objects to ReadEnvironment. GetEnvironment then chooses among the
 * stored records by enum value.
 */
#include "core/config/ConfigurationData.h"

#include "core/JsonMembers.h"

namespace Ostrel {

namespace {

// The key texts are part of the data format, spelling included. "AndroidApplicationIndentifier"
// and "IosApplicationIndetifier" must match the JSON letter for letter, or the member silently
// keeps its default.
Environment ReadEnvironment(const Json& json) {
  Environment environment;
  ReadMember(json, "Scheme", environment.Scheme);
  ReadMember(json, "Host", environment.Host);
  ReadMember(json, "Port", environment.Port);
  ReadMember(json, "Key", environment.Key);
  ReadMember(json, "AndroidApplicationIndentifier", environment.AndroidApplicationIndentifier);
  ReadMember(json, "IosApplicationIndetifier", environment.IosApplicationIndetifier);
  ReadMember(json, "AttributionAppTokenAndroid", environment.AttributionAppTokenAndroid);
  ReadMember(json, "AttributionAppTokeniOS", environment.AttributionAppTokeniOS);
  ReadMember(json, "LiveOpsHost", environment.LiveOpsHost);
  ReadMember(json, "LiveOpsPort", environment.LiveOpsPort);
  ReadMember(json, "LiveOpsApiKey", environment.LiveOpsApiKey);
  ReadMember(json, "SessionRecordingSdkKey", environment.SessionRecordingSdkKey);
  ReadMember(json, "AdMediationSdkKey", environment.AdMediationSdkKey);
  return environment;
}

}  // namespace

// A value that is neither QA nor Production comes out as "Dev", the same fallback GetEnvironment
// uses, so name and record agree.
std::string_view NameOf(DevelopmentEnvironment environment) {
  if (environment == DevelopmentEnvironment::QA) return "QA";
  return environment == DevelopmentEnvironment::Production ? "Production" : "Dev";
}

ConfigurationData ConfigurationData::Parse(std::string_view json) {
  const Json root = ParseObject(json);
  ConfigurationData data;
  ReadMember(root, "ActiveEnvironment", data.ActiveEnvironment);
  ReadMember(root, "ClientVersion", data.ClientVersion);
  ReadMember(root, "BuildNumber", data.BuildNumber);
  ReadMember(root, "PrivacyPolicyUrl", data.PrivacyPolicyUrl);
  ReadMember(root, "TermsOfServiceUrl", data.TermsOfServiceUrl);
  ReadMember(root, "SupportEmail", data.SupportEmail);
  ReadMember(root, "AndroidStoreUrl", data.AndroidStoreUrl);
  ReadMember(root, "IosStoreUrl", data.IosStoreUrl);
  // value() supplies a null Json when the key is absent, so the lookup itself does not throw for a
  // missing environment.
  data._dev = ReadEnvironment(root.value("_dev", Json()));
  data._qa = ReadEnvironment(root.value("_qa", Json()));
  data._production = ReadEnvironment(root.value("_production", Json()));
  return data;
}

// The reference points into this object and must not outlive it.
const Environment& ConfigurationData::GetEnvironment(DevelopmentEnvironment environment) const {
  if (environment == DevelopmentEnvironment::QA) return _qa;
  return environment == DevelopmentEnvironment::Production ? _production : _dev;
}

}  // namespace Ostrel
