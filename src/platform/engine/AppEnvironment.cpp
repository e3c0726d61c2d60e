/*
 * Passes the game's wishes on as events, which the platform side subscribes to; nothing here opens
 * a link itself.
 */
#include "platform/engine/AppEnvironment.h"

#include <algorithm>
#include <array>

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/engine/Engine.h"

namespace Ostrel {

AppEnvironment& AppEnvironment::Current() { return Engine::Current().Environment(); }

bool AppEnvironment::IsSafeUrl(std::string_view url) {
  static constexpr std::array kSchemes = {"https://", "market://", "itms-apps://"};
  // The schemes match by exact case. Taking each byte as unsigned keeps UTF-8 bytes above 127 from
  // counting as control characters.
  return std::ranges::any_of(kSchemes, [&](const char* scheme) { return url.starts_with(scheme); }) &&
         std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

bool AppEnvironment::OpenUrl(const std::string& url) {
  if (!IsSafeUrl(url)) {
    EngineLog().Warn("Refused to open the link \"{0}\".", url);
    return false;
  }
  OnOpenUrl(url);
  return true;
}

// Raises the event directly, since `OpenUrl` would refuse the mailto scheme.
void AppEnvironment::ComposeMail(std::string_view address, std::string_view subject, std::string_view body) {
  OnOpenUrl(
      fmt::format("mailto:{0}?subject={1}&body={2}", address, PercentEncode(subject), PercentEncode(body)));
}

}  // namespace Ostrel
