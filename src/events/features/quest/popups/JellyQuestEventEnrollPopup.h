// The start of a race: a counter runs up to a hundred while the rivals gather.
#pragma once

#include "events/features/quest/popups/QuestCeremonyPopup.h"
#include "platform/engine/widgets/Label.h"

namespace Tamsel {

class JellyQuestEventEnrollPopup : public QuestCeremonyPopup {
 protected:
  Task<> PlayEntrance() override;

 private:
  void ShowPlayersFound(int count);

  Part<Node> _findPlayersContainer{this, "FindPlayers"};
  Part<Node> _playersHolder{this, "Players"};
  Part<Label> _findingPlayersCountText{this, "Found"};
  int _avatarsShown = 0;
};

}  // namespace Tamsel
