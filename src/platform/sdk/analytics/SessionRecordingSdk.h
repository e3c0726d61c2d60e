// The session-recording service: a timeline of the screens and events of one run.
#pragma once

#include "platform/sdk/SdkJournal.h"

namespace Ostrel {

class SessionRecordingSdk : JournaledSdk {
 public:
  enum class Direction { Enter, Exit };

  explicit SessionRecordingSdk(SdkJournal& journal) : JournaledSdk(journal, "SessionRecording") {}

  /// Nothing is recorded without a key.
  void SetUpAndStartRecording(std::string_view apiKey) {
    _recording = !apiKey.empty();
    if (_recording) Record("start");
  }
  bool IsRecording() const { return _recording; }

  void SetUserIdentifier(std::string_view userId) { Record("user", userId); }
  void TrackCustomEvent(std::string_view name, const std::string& properties) {
    Record("event", name, {{"properties", properties}});
  }
  void TrackNavigationEvent(std::string_view screenName, Direction direction) {
    Record(direction == Direction::Enter ? "enter" : "exit", screenName);
  }

 private:
  bool _recording = false;
};

}  // namespace Ostrel
