/*
 * Turns the flag's JSON text into one AdFormatConfig for interstitials and one for rewarded ads,
 * and both back into text for the log.
 */
#include "core/ads/MediationAdsConfig.h"

#include <fmt/format.h>

#include "core/JsonMembers.h"

namespace Tamsel {

namespace {
// Starts from the struct's defaults, so a format whose record lacks IsActive stays inactive.
AdFormatConfig ReadFormat(const Json& json) {
  AdFormatConfig format;
  ReadMember(json, "AdUnitId_Android", format.AdUnitId_Android);
  ReadMember(json, "AdUnitId_IOS", format.AdUnitId_IOS);
  ReadMember(json, "IsActive", format.IsActive);
  ReadMember(json, "ShowInterval", format.ShowInterval);
  ReadMember(json, "MinimumLevel", format.MinimumLevel);
  return format;
}
}  // namespace

std::string AdFormatConfig::ToString() const {
  return fmt::format(
      "AdUnitId_Android: {0}, AdUnitId_IOS: {1}, IsActive: {2}, ShowInterval: {3}, MinimumLevel: {4}",
      AdUnitId_Android, AdUnitId_IOS, IsActive ? "True" : "False", ShowInterval, MinimumLevel);
}

MediationAdsConfig MediationAdsConfig::Parse(std::string_view json) {
  const Json root = ParseObject(json);
  // A missing section is handed on as a null Json instead of throwing at the lookup. The two
  // results must stand in the order of the struct's fields.
  return {ReadFormat(root.value("Interstitial", Json())), ReadFormat(root.value("Rewarded", Json()))};
}

std::string MediationAdsConfig::ToString() const {
  return fmt::format("Interstitial: {0}, Rewarded: {1}", Interstitial.ToString(), Rewarded.ToString());
}

}  // namespace Tamsel
