/*
 * Keeps the play head of one clip and, on each update, moves it on, poses the nodes, raises the
 * cues it has passed and completes the clip at its end. Listeners run in the middle of this and
 * may play or stop a clip, so the steps after them compare the take first. Parts and channels are
 * built in the order of the shared data, whose indices address them.
 */
#include "platform/engine/effects/Rig.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/base/Runtime.h"
#include "platform/engine/effects/EffectGraph.h"
#include "platform/engine/templates/Attributes.h"
#include "platform/engine/widgets/Image.h"

namespace Ostrel {

void Rig::Configure(const Attributes& attributes) {
  _data = &attributes.Parsed<RigData>();
  for (const auto& path : _data->parts)
    _parts.push_back(path.empty() ? nullptr : std::make_unique<Part<Node>>(this, path));
  for (const auto& target : _data->channels) _channels.emplace_back(target.property);
  _defaultClip = attributes.Text("play");
}

void Rig::OnEnable() {
  if (!_chosen && !_defaultClip.empty()) Play(_defaultClip);
}

/// The clone's nodes are copied in mid-pose, so it has to know their rest values.
void Rig::CopyFrom(const Component& original) {
  const auto& rig = static_cast<const Rig&>(original);
  _channels = rig._channels;
  _clip = rig._clip;
  _time = rig._time;
  _nextCue = rig._nextCue;
  // A copy goes on with a looping clip only; one that plays once stays in the pose it was copied
  // in.
  _playing = _looping = rig._playing && rig._looping;
}

const RigData::Clip& Rig::GetClip(std::string_view name) const {
  if (const auto* clip = _data->FindClip(name)) return *clip;
  throw ArgumentError(fmt::format("{}: there is no clip \"{}\".", GetNode().Origin(), name));
}

Node* Rig::PartAt(size_t index) const { return _parts[index] ? _parts[index]->Get() : &GetNode(); }

void Rig::Play(std::string_view clip) { Play(clip, GetClip(clip).loop); }

void Rig::Play(std::string_view name, bool loop) {
  // Looked up before anything changes, so an unknown name throws and leaves the current clip
  // playing.
  const RigData::Clip& clip = GetClip(name);
  // Has to come before the clip is replaced, since it walks the tracks of the one being left.
  ReleaseChannels(&clip);
  _clip = &clip;
  _looping = loop;
  _playing = _chosen = true;
  ++_take;
  Seek(0);
  if (!loop) Runtime::Current().Tasks().MarkBusy();
  OnStarted(clip.name);
}

Task<> Rig::PlayAsync(std::string clip) {
  Play(clip, false);
  // The wait below would end at once while the rig is not running, so the clip's length is waited
  // out instead.
  if (!IsRunning()) co_return co_await Delay(Duration(clip));
  co_await WaitUntil([this, take = _take] { return !IsRunning() || !_playing || _take != take; });
}

void Rig::SetTrigger(std::string_view trigger) {
  const auto found = std::ranges::find(_data->clips, trigger, &RigData::Clip::trigger);
  Play(found == _data->clips.end() ? trigger : found->name);
}

void Rig::Stop() {
  ReleaseChannels(nullptr);
  _clip = nullptr;
  _playing = false;
  ++_take;
}

void Rig::Seek(float seconds) {
  if (!_clip) return;
  _time = std::clamp(seconds, 0.f, _clip->length);
  // A cue exactly at the new time still lies ahead: with cues at 0, 0.5 and 1, seeking to 0.5
  // gives index 1. That is how a cue at 0 is raised after a clip starts.
  _nextCue = std::ranges::lower_bound(_clip->cues, _time, {}, &RigData::Cue::time) - _clip->cues.begin();
  Pose();
}

void Rig::SetSkin(std::string_view name) {
  const auto* skin = _data->FindSkin(name);
  if (!skin) throw ArgumentError(fmt::format("{}: there is no skin \"{}\".", GetNode().Origin(), name));
  for (const auto& [part, sprite, color] : skin->pieces) {
    const Node* node = PartAt(part);
    if (node && sprite) node->Get<Image>().SetSprite(*sprite);
    if (node && color) node->Get<Graphic>().SetColor(*color);
  }
}

void Rig::ReleaseChannels(const RigData::Clip* successor) {
  if (!_clip) return;
  for (const auto& track : _clip->tracks) {
    // The successor's first pose sets this channel anyway, so it is not sent back to rest in
    // between.
    if (successor && std::ranges::count(successor->tracks, track.channel, &RigData::Track::channel)) continue;
    if (Node* node = PartAt(_data->channels[track.channel].part)) _channels[track.channel].Release(*node);
  }
}

void Rig::Pose() {
  for (const auto& track : _clip->tracks) {
    if (Node* node = PartAt(_data->channels[track.channel].part))
      _channels[track.channel].Drive(*node, track.At(_time),
                                     _looping ? Channel::Steps::ByPixels : Channel::Steps::Exact);
  }
}

void Rig::OnUpdate() {
  if (!_playing || _timeScale <= 0) return;
  if (!_looping) Runtime::Current().Tasks().MarkBusy();
  const unsigned take = _take;
  _time += DeltaTime() * _timeScale;
  Pose();
  RaiseCues();
  // A listener may have stopped the rig and left it without a clip, so the take is compared before
  // the clip is read.
  if (_take == take && _time >= _clip->length) Complete();
}

void Rig::RaiseCues() {
  const unsigned take = _take;
  while (_playing && _take == take && _nextCue < _clip->cues.size() && _clip->cues[_nextCue].time <= _time) {
    // The index moves on before the listeners run, so one that seeks decides which cue comes next.
    const RigData::Cue& cue = _clip->cues[_nextCue++];
    if (Node* node = cue.effect ? PartAt(*cue.effect) : nullptr) node->Get<EffectGraph>().SendEvent(cue.name);
    OnEvent(cue.name);
  }
}

void Rig::Complete() {
  const RigData::Clip& clip = *_clip;
  const unsigned take = _take;
  _playing = _looping;
  // A loop keeps what it ran over: at 2.1 in a clip of length 2 it goes on from 0.1. A length of
  // zero is kept away from fmod, which would give NaN.
  _time = _looping && clip.length > 0 ? std::fmod(_time, clip.length) : clip.length;
  if (_looping) {
    _nextCue = 0;
    Pose();
  }
  OnCompleted(clip.name);
  // A clip that a listener has just played takes precedence over the next one named in the data.
  if (_take == take && !_looping && !clip.next.empty()) Play(clip.next);
}

}  // namespace Ostrel
