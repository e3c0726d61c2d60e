// Plays keyframed clips on the nodes below it: faces, chests and whole sequences (docs/effects.md).
#pragma once

#include <memory>

#include "platform/engine/effects/RigData.h"
#include "platform/engine/scene/Component.h"

namespace Ostrel {

/// A clip that does not loop keeps the game busy, and holds its last pose when it ends. An unknown name
/// throws.
class Rig : public Component {
 public:
  /// Shows the clip's first pose at once. What only the previous clip moved goes back to rest.
  void Play(std::string_view clip);
  void Play(std::string_view clip, bool loop);
  /// Plays the clip once. Ends with it, or sooner when it is replaced or the rig is hidden or destroyed.
  Task<> PlayAsync(std::string clip);
  /// Plays the clip that has this trigger, or else this name.
  void SetTrigger(std::string_view trigger);
  /// Puts everything back to rest.
  void Stop();

  /// Moves the play head without raising the events on the way.
  void Seek(float seconds);
  void SetTimeScale(float scale) { _timeScale = scale; }

  float Duration(std::string_view clip) const { return GetClip(clip).length; }
  /// Empty when stopped.
  std::string_view CurrentClip() const { return _clip ? std::string_view(_clip->name) : ""; }
  bool IsPlaying() const { return _playing; }
  float Time() const { return _time; }

  bool HasSkin(std::string_view skin) const { return _data->FindSkin(skin) != nullptr; }
  void SetSkin(std::string_view skin);

  /// With the clip's name. A looping clip completes at the end of each lap.
  Event<const std::string&> OnStarted, OnCompleted;
  /// With the name of an <event> that the play head has reached.
  Event<const std::string&> OnEvent;

 protected:
  void Configure(const Attributes& attributes) override;
  void OnEnable() override;
  void OnDisable() override { _chosen = false; }
  void CopyFrom(const Component& original) override;

 private:
  void OnUpdate() override;
  const RigData::Clip& GetClip(std::string_view name) const;
  Node* PartAt(size_t index) const;
  void ReleaseChannels(const RigData::Clip* successor);
  void Pose();
  void RaiseCues();
  void Complete();

  const RigData* _data = nullptr;
  /// Null for the rig's own node.
  std::vector<std::unique_ptr<Part<Node>>> _parts;
  std::vector<Channel> _channels;
  std::string _defaultClip;

  const RigData::Clip* _clip = nullptr;
  float _time = 0, _timeScale = 1;
  size_t _nextCue = 0;
  bool _playing = false, _looping = false;
  /// A clip that was asked for while the rig was hidden takes the place of the default one.
  bool _chosen = false;
  /// Counts starts and stops, by which a step notices that a listener has played something else.
  unsigned _take = 0;
};

}  // namespace Ostrel
