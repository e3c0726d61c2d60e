/*
 * Translates between the text of an item and its parameters, and derives from these the item's
 * board data and the cells it covers. Parsing splits a token at its underscores and lets the kind
 * decide which fields are read and within which limits. `ToText` has to write the fields in the
 * same order, so a change to one direction needs the same change in the other.
 */
#include "classic/rules/ItemToken.h"

#include <fmt/core.h>

#include <limits>

#include "core/Constants.h"
#include "platform/base/Errors.h"
#include "platform/base/Strings.h"

namespace Tamsel::Classic {
namespace {

constexpr size_t kSlotsPerCell = 4;
/// Longer than any board is wide.
constexpr int kMaxCrayonLength = 64;

/// The parts of a token between its underscores; the first is the kind word.
class Fields {
 public:
  // Keeps a view of the token for its error messages, so the text must outlive the object.
  explicit Fields(std::string_view token) : _token(token), _fields(Split(token, '_')) {}

  BoardItemType Type() const {
    if (const auto type = ParseBoardItemType(Text(0))) return *type;
    // A bare number is refused here, as it would otherwise pass for a plain block like any unknown
    // word.
    if (ParseNumber<int>(Text(0))) Refuse("a known item kind");
    return BoardItemType::Block;
  }

  int Count(size_t index, int min, int max = std::numeric_limits<int>::max()) const {
    const auto count = ParseNumber<int>(Text(index));
    if (!count || *count < min) Refuse(fmt::format("a count of at least {}", min));
    if (*count > max) Refuse(fmt::format("a count of at most {}", max));
    return *count;
  }

  // A missing or unreadable order counts as 1 and is not an error.
  int Order(size_t index) const { return ParseNumber<int>(Text(index)).value_or(1); }

  Vec2Int Direction(size_t index) const {
    if (const auto axes = Split(Text(index), ':'); axes.size() == 2) {
      // Only the four unit steps pass: "0:-1" is accepted, while "1:1", "0:0" and "2:0" are
      // refused.
      for (const Vec2Int direction : {Vec2Int(1, 0), Vec2Int(-1, 0), Vec2Int(0, 1), Vec2Int(0, -1)}) {
        if (ParseNumber<int>(axes[0]) == direction.x && ParseNumber<int>(axes[1]) == direction.y)
          return direction;
      }
    }
    Refuse("a direction along a row or a column");
  }

  bool IsClosed(size_t index) const {
    if (Text(index) != "c" && Text(index) != "o")
      throw DataError(fmt::format("OysterBoardItem data is not in correct format: {}", _token));
    return Text(index) == "c";
  }

 private:
  // A field past the end reads as empty text, so a missing parameter fails in the same way as a
  // malformed one.
  std::string_view Text(size_t index) const {
    return index < _fields.size() ? _fields[index] : std::string_view();
  }

  [[noreturn]] void Refuse(std::string_view expected) const {
    throw DataError(fmt::format("The item \"{}\" needs {}.", _token, expected));
  }

  std::string_view _token;
  std::vector<std::string> _fields;
};

}  // namespace

ItemToken ItemToken::Parse(std::string_view token) {
  // Booster ids are matched whole, before the split, because the kind word alone would not keep
  // the id. The type stays a block.
  if (token == Constants::FILL_BLOCK_POWERUP || token == Constants::FILL_ROW_POWERUP ||
      token == Constants::FILL_COLUMN_POWERUP)
    return {.Booster = std::string(token)};

  const Fields fields(token);
  switch (const BoardItemType type = fields.Type()) {
    using enum BoardItemType;
    case Box:
      // The text counts the stages beyond the first hit: "box_2" takes 3 hits, and `ToText`
      // subtracts the 1 again.
      return {.Type = type, .Hits = fields.Count(1, 0, kMaxBoxStages) + 1};
    case Mail:
      return {.Type = type, .Hits = fields.Count(1, 0)};
    case Jar:
      return {.Type = type, .Hits = kJamPerJar};
    case Oyster:
      return {.Type = type, .IsClosedOyster = fields.IsClosed(1)};
    case Curtain:
      return {.Type = type, .Hits = fields.Count(1, 1), .CollectionOrder = fields.Order(2)};
    case Crayon:
      // The length becomes `Hits` and also sets how many cells the crayon spans, so its upper
      // limit bounds that list too.
      return {.Type = type, .Hits = fields.Count(2, 1, kMaxCrayonLength), .Direction = fields.Direction(1)};
    case Drill:
      // "drill_0:1_12_2" gives the direction (0, 1), 12 hits and the order 2.
      return {.Type = type,
              .Hits = fields.Count(2, 1),
              .Direction = fields.Direction(1),
              .CollectionOrder = fields.Order(3)};
    default:
      return {.Type = type};
  }
}

std::vector<ItemToken> ItemToken::ParseCell(std::string_view cellText) {
  const auto slots = Split(cellText, ',');
  if (slots.size() != kSlotsPerCell)
    throw ArgumentError(fmt::format("Cell state isn't following a known format {}", cellText));
  std::vector<ItemToken> tokens;
  // Empty slots are skipped and the slot number is dropped: ",block,," yields a single token. An
  // item's layer follows from its kind, not from its slot.
  for (const auto& slot : slots) {
    if (!slot.empty()) tokens.push_back(Parse(slot));
  }
  return tokens;
}

std::string ItemToken::ToText() const {
  const std::string kind = ToLower(ToString(Type));
  switch (Type) {
    using enum BoardItemType;
    case Box:
      return fmt::format("{}_{}", kind, Hits - 1);
    case Mail:
      return fmt::format("{}_{}", kind, Hits);
    case Oyster:
      return kind + (IsClosedOyster ? "_c" : "_o");
    case Curtain:
      return fmt::format("{}_{}_{}", kind, Hits, CollectionOrder);
    case Crayon:
      return fmt::format("{}_{}:{}_{}", kind, Direction.x, Direction.y, Hits);
    case Drill:
      return fmt::format("{}_{}:{}_{}_{}", kind, Direction.x, Direction.y, Hits, CollectionOrder);
    // A jar is written without its hits, since parsing restores the fixed number.
    default:
      return Booster.empty() ? kind : Booster;
  }
}

BoardItemData ItemToken::MakeData(int instanceId) const {
  BoardItemData data = BoardItemData::OfType(Type, instanceId);
  data.HitsLeft = Hits;
  data.IsBlockingMatch = Type == BoardItemType::Duck || IsClosedOyster;
  if (Type == BoardItemType::Mail || Type == BoardItemType::Jar) data.MaxTargetContribution = Hits;
  // Comes last because it must override the contribution set above or by the kind's defaults.
  if (data.LayerIndex == kCoverLayer) data.MaxTargetContribution = 0;
  return data;
}

std::vector<Vec2Int> ItemToken::RelativeSpannedCells() const {
  // Together with the anchor these offsets form a square of two by two cells.
  if (Type == BoardItemType::Curtain || Type == BoardItemType::Jar) return {{1, 0}, {0, 1}, {1, 1}};
  if (Type == BoardItemType::Drill) return {Direction};
  std::vector<Vec2Int> cells;
  if (Type == BoardItemType::Crayon) {
    // Starts at 1 because the anchor is not listed: 3 hits to the right give (1, 0), (2, 0) and
    // (3, 0), so the crayon takes 4 cells in all.
    for (int step = 1; step <= Hits; ++step) cells.push_back(Direction * step);
  }
  return cells;
}

}  // namespace Tamsel::Classic
