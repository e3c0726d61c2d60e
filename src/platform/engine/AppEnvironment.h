// What the game may know of the device, and ask of it.
#pragma once

#include <string>

#include "platform/base/Event.h"
#include "platform/base/Geometry.h"

namespace Ostrel {

class AppEnvironment {
 public:
  static AppEnvironment& Current();

  /// The game stops at the end of the frame, as if its window had been closed.
  void Quit() { _quitRequested = true; }
  bool IsQuitRequested() const { return _quitRequested; }

  /// Hands an https or store link to the system, and says whether it did. Any other is refused and logged.
  bool OpenUrl(const std::string& url);
  static bool IsSafeUrl(std::string_view url);
  void ComposeMail(std::string_view address, std::string_view subject, std::string_view body);
  void CopyToClipboard(const std::string& text) { OnCopy(text); }

  int TargetFrameRate = 60;
  std::string PlatformName = "Linux";
  std::string OperatingSystem = "Linux";
  /// In English, as in "German".
  std::string SystemLanguage = "English";
  /// The pixels at each edge that a notch or a rounded corner may hide.
  Insets SafeAreaInsets;

  Event<const std::string&> OnOpenUrl;
  Event<const std::string&> OnCopy;

 private:
  bool _quitRequested = false;
};

}  // namespace Ostrel
