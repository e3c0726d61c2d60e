// Follows the running tutorial as a player would: by touching what it leaves open.
#pragma once

#include "playtest/Playtest.h"

namespace Tamsel::TutorialGuide {

/// The id of the running tutorial; empty when none runs.
std::string Current();
/// The ids of those that the backend does not hold as completed.
std::vector<std::string> Unfinished();

/// Makes the one touch or drag that the current step asks for, without waiting for what follows. False, and
/// nothing is done, when no tutorial runs or it waits for something else.
bool FollowTutorial(Playtest& playtest);

}  // namespace Tamsel::TutorialGuide
