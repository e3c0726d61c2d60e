// The tutorials' definitions and progress.
#include <algorithm>

#include "platform/backend/records/RecordJson.h"
#include "platform/backend/server/HandlerTable.h"
#include "platform/backend/server/Progress.h"

namespace Ostrel {

namespace {
using Tutorials = IdMap<TutorialRecord>;

Json Update(const Tutorials& tutorials, Call& call, const Json& arguments) {
  // The id goes through `RequireDefined` before the step is handed on, so progress is kept under a
  // defined tutorial's own id.
  ReachTutorialStep(call, RequireDefined(tutorials, arguments.at("Id")).Id, arguments.at("Step"));
  return {};
}

Json View(const Tutorials& tutorials, Call& call, const Json&) {
  const auto steps = TutorialStepsOf(call);
  Json records = Json::array();
  for (auto [id, record] : tutorials) {
    // Saved progress is capped at the definition's `Max`: with 7 saved and a `Max` of 5, the
    // record shows 5 and so counts as completed.
    record.Current = std::min(steps.ValueOr(id), record.Max);
    if (record.Current > 0) record.State = TutorialRecordState::InProgress;
    // Must follow the test above, since both hold at 5 of 5 and the later one wins. As `Max` is
    // positive, a step of 0 passes neither and keeps the definition's state.
    if (record.Current == record.Max) record.State = TutorialRecordState::Completed;
    records.push_back(record);
  }
  return records;
}
}  // namespace

void AddTutorialHandlers(HandlerTable& handlers, const Catalogue& catalogue) {
  Tutorials tutorials;
  catalogue.ForEachEntry("tutorials", [&](const std::string& id, const Json& entry) {
    entry.get_to(tutorials[id]).Id = id;
    RequireValid(tutorials[id].Max > 0, "Max must be positive");
  });

  // `std::bind_front` copies the map into the handler, so binding has to wait until the loop has
  // filled it.
  const HandlerStep view = std::bind_front(View, tutorials);
  handlers["tutorials.get"] = {.view = view};
  handlers["tutorials.update"] = {std::bind_front(Update, tutorials), view};
}

}  // namespace Ostrel
