/*
 * Reads clips and skins into flat lists that refer to each other by index. Each node path and each
 * pair of node and property is stored once, so clips that move the same property of the same node
 * share a channel. The names of clips to play are checked only after all clips are read, because a
 * clip may name a later one. During play, a track finds its value by searching its keys, which
 * reading has made sure are in order.
 */
#include "platform/engine/effects/RigData.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/base/Strings.h"
#include "platform/engine/effects/AssetNames.h"

namespace Ostrel {

namespace {
constexpr std::pair<std::string_view, NodeProperty> kProperties[] = {
    {"move", NodeProperty::Move},     {"rotation", NodeProperty::Rotation}, {"scale", NodeProperty::Scale},
    {"alpha", NodeProperty::Alpha},   {"fill", NodeProperty::Fill},         {"color", NodeProperty::Color},
    {"sprite", NodeProperty::Sprite}, {"active", NodeProperty::Active},
};

// Gives the index of an equal item, adding it at the end when there is none: adding a, b and a
// again gives 0, 1 and 0.
template <class T>
size_t IndexAdding(std::vector<T>& list, const T& item) {
  const size_t index = std::ranges::find(list, item) - list.begin();
  if (index == list.size()) list.push_back(item);
  return index;
}

// Gives nothing when the words make no value for this property, which the caller turns into a
// failure that quotes the key.
std::optional<ChannelValue> ReadValue(NodeProperty property, const std::vector<std::string>& words,
                                      const Attributes& source) {
  const bool isPair = property == NodeProperty::Move || property == NodeProperty::Scale;
  if (words.empty() || words.size() > (isPair ? 2 : 1)) return std::nullopt;
  if (property == NodeProperty::Sprite) return ChannelValue{.sprite = &SpriteNamed(words[0], source)};
  if (property == NodeProperty::Color) {
    const Color color = ColorNamed(words[0], source);
    return ChannelValue{{color.r, color.g, color.b, color.a}};
  }
  if (property == NodeProperty::Active) {
    if (words[0] != "true" && words[0] != "false") return std::nullopt;
    return ChannelValue{{words[0] == "true" ? 1.f : 0.f}};
  }
  // With one word, front and back are the same, so a scale of "1.5" applies both ways while "2 3"
  // gives 2 and 3.
  const auto x = ParseNumber<float>(words.front()), y = ParseNumber<float>(words.back());
  if (!x || !y) return std::nullopt;
  return ChannelValue{{*x, isPair ? *y : 0}};
}

/// "time: value ease", where the ease is optional, and so is a time of zero.
RigData::Key ReadKey(NodeProperty property, std::string_view text, const Attributes& source) {
  const size_t colon = text.find(':');
  // No colon means a time of zero, while an unreadable time stays empty and fails below.
  const auto time = colon == text.npos ? 0.f : ParseNumber<float>(text.substr(0, colon));
  auto words = Words(colon == text.npos ? text : text.substr(colon + 1));

  std::string ease = source.Text("ease", "inOutSine");
  // A single word is always the value, so a color or sprite name is not taken for an ease. "0.5:
  // 10 step" gives the time 0.5, the value 10 and a jump.
  if (words.size() > 1 && !ParseNumber<float>(words.back())) {
    ease = words.back();
    words.pop_back();
  }
  const auto value = ReadValue(property, words, source);
  if (!time || !value) source.Fail(fmt::format("\"{}\" is no key", Trim(text)));
  // Sprites and the active flag have nothing between two values to pass through, so they jump
  // whatever the ease says.
  const bool jumps = ease == "step" || property == NodeProperty::Sprite || property == NodeProperty::Active;
  return {*time, *value, jumps ? std::nullopt : std::optional(EaseNamed(ease, source))};
}

// The first of several with the same name wins. The pointer leads into the list and holds only
// while the list does not change, which matters to a rig that keeps its clip this way.
template <class Named>
const Named* FindNamed(const std::vector<Named>& list, std::string_view name) {
  const auto found = std::ranges::find(list, name, &Named::name);
  return found == list.end() ? nullptr : &*found;
}
}  // namespace

ChannelValue RigData::Track::At(float time) const {
  // The first key later than `time`, so a key counts as reached at its own time, and of several at
  // one time the last wins. There must be at least one key.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  // The last value holds after the final key, and also until a key that jumps is reached.
  if (next == keys.end() || !next->ease || next->value == last.value) return last.value;

  // The divisor is above zero, since the next key is later than `time` and the last one is not.
  // Keys at 1 and 3 give 0.5 at time 2, before easing.
  const float progress = Evaluate(*next->ease, (time - last.time) / (next->time - last.time));
  ChannelValue value;
  for (size_t i = 0; i < value.numbers.size(); ++i)
    value.numbers[i] = Lerp(last.value.numbers[i], next->value.numbers[i], progress);
  return value;
}

RigData::RigData(const Attributes& attributes) {
  for (const Attributes& clip : attributes.Children("clip")) clips.push_back(ReadClip(clip));
  for (const Attributes& skin : attributes.Children("skin")) skins.push_back(ReadSkin(skin));

  const auto check = [&](const std::string& name) {
    if (!name.empty() && !FindClip(name)) attributes.Fail(fmt::format("there is no clip \"{}\"", name));
  };
  check(attributes.Text("play"));
  for (const Clip& clip : clips) check(clip.next);
}

const RigData::Clip* RigData::FindClip(std::string_view name) const { return FindNamed(clips, name); }

const RigData::Skin* RigData::FindSkin(std::string_view name) const { return FindNamed(skins, name); }

RigData::Clip RigData::ReadClip(const Attributes& attributes) {
  Clip clip{attributes.RequiredText("name"), attributes.Text("trigger"), attributes.Text("next"),
            attributes.Flag("loop")};
  for (const Attributes& track : attributes.Children("track")) ReadTracks(track, clip);
  for (const Attributes& event : attributes.Children("event")) {
    Cue cue{event.Number("time"), event.RequiredText("name")};
    if (event.Has("effect")) cue.effect = IndexAdding(parts, event.Text("effect"));
    clip.length = std::max(clip.length, cue.time);
    clip.cues.push_back(std::move(cue));
  }
  // Seeking searches the cues by time, and those at the same time keep the order they were written
  // in.
  std::ranges::stable_sort(clip.cues, {}, &Cue::time);
  // A written length replaces the one found from keys and events, so a clip can rest after its
  // last key or end before it.
  clip.length = attributes.Number("length", clip.length);
  return clip;
}

void RigData::ReadTracks(const Attributes& attributes, Clip& clip) {
  for (const auto& [name, property] : kProperties) {
    if (!attributes.Has(name)) continue;
    std::vector<Key> keys;
    for (const auto& key : Split(attributes.Text(name), ','))
      keys.push_back(ReadKey(property, key, attributes));
    // Keys at the same time pass, which lets a value change at once between two eased stretches.
    if (!std::ranges::is_sorted(keys, {}, &Key::time)) attributes.Fail("keys must be in order of time");
    clip.length = std::max(clip.length, keys.back().time);

    auto nodes = Words(attributes.Text("node"));
    // Without a node the empty path stands in, which is the rig's own node.
    if (nodes.empty()) nodes.emplace_back();
    // Each node gets a track of its own with a copy of the keys: two nodes with both move and
    // alpha make four tracks.
    for (const auto& node : nodes)
      clip.tracks.push_back({IndexAdding(channels, {IndexAdding(parts, node), property}), keys});
  }
}

RigData::Skin RigData::ReadSkin(const Attributes& attributes) {
  Skin skin{attributes.RequiredText("name")};
  for (const Attributes& part : attributes.Children("part")) {
    Skin::Piece piece{IndexAdding(parts, part.Text("node"))};
    // What a piece does not name stays unset, and putting on the skin then leaves it as it is on
    // the node.
    if (part.Has("sprite")) piece.sprite = part.GetSprite("sprite");
    if (part.Has("color")) piece.color = part.GetColor("color");
    skin.pieces.push_back(piece);
  }
  return skin;
}

}  // namespace Ostrel
