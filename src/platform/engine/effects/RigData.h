// The clips and skins of a <Rig>, read once for all its instances.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/effects/Channel.h"
#include "platform/engine/tween/Ease.h"

namespace Ostrel {

class Attributes;

struct RigData {
  struct Key {
    float time;
    ChannelValue value;
    /// On the way to this key. None jumps to it.
    std::optional<Ease> ease;
  };

  struct Track {
    size_t channel;
    std::vector<Key> keys;

    ChannelValue At(float time) const;
  };

  struct Cue {
    float time;
    std::string name;
    /// The part whose effect is sent the event too.
    std::optional<size_t> effect;
  };

  struct Clip {
    std::string name, trigger, next;
    bool loop = false;
    float length = 0;
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<Cue> cues;
  };

  struct Skin {
    struct Piece {
      size_t part;
      std::optional<const Sprite*> sprite;
      std::optional<Color> color;
    };
    std::string name;
    std::vector<Piece> pieces;
  };

  struct Target {
    size_t part;
    NodeProperty property;
    bool operator==(const Target&) const = default;
  };

  explicit RigData(const Attributes& attributes);

  const Clip* FindClip(std::string_view name) const;
  const Skin* FindSkin(std::string_view name) const;

  /// The paths of the nodes that are animated; an empty one is the rig's own node.
  std::vector<std::string> parts;
  std::vector<Target> channels;
  std::vector<Clip> clips;
  std::vector<Skin> skins;

 private:
  Clip ReadClip(const Attributes& attributes);
  void ReadTracks(const Attributes& attributes, Clip& clip);
  Skin ReadSkin(const Attributes& attributes);
};

}  // namespace Ostrel
