/*
 * Plays voices through OpenAL, each by a source made at its first start and kept for later ones.
 * Effects are decoded whole into one buffer; music is streamed through a ring of buffers that
 * `Feed` must refill regularly. `AudioPlayback` decides what plays, and this class only follows.
 */
#include "platform/engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <cstdlib>
#include <optional>

#include "platform/engine/audio/OggReader.h"

namespace Ostrel {

namespace {
/// A stream keeps about two seconds ahead, which outlasts any slow frame, and gets there a little at a time.
constexpr size_t kStreamBuffers = 20;
constexpr size_t kFramesPerBuffer = 4096;
constexpr int kBuffersPerFeed = 3;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// The size is in bytes and counts the samples of both channels. Any clip that is not mono is
// passed as stereo.
void Fill(ALuint buffer, const OggReader& clip, const std::vector<int16_t>& samples) {
  alBufferData(buffer, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip.FramesPerSecond());
}
}  // namespace

// For a stream, each buffer is either queued on the source or listed in `_spare`. `_streaming`
// says that the clip may have more to read, not that sound is heard: it turns false while the last
// buffers still play.
class AudioDevice::Source {
 public:
  explicit Source(const AudioVoice& voice) : _loop(voice.loop) {
    if (voice.bus == AudioBus::Music)
      OpenStream(voice.clip);
    else
      DecodeWhole(voice.clip);
  }
  Source(const Source&) = delete;
  ~Source() {
    // The source goes first, because OpenAL refuses to delete a buffer that a source still uses.
    alDeleteSources(1, &_source);
    alDeleteBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
  }

  void Start(float seconds, float pitch) {
    // Stopping first empties a stream's queue, so that nothing of the earlier play is heard.
    // `Feed` then queues the first buffers and, finding the source not playing, starts it.
    Stop();
    alSourcef(_source, AL_PITCH, pitch);
    if (!_stream) {
      alSourcef(_source, AL_SEC_OFFSET, seconds);
      alSourcePlay(_source);
      return;
    }
    _stream->Seek(seconds);
    _streaming = true;
    Feed();
  }

  void Stop() {
    alSourceStop(_source);
    if (!_stream) return;
    // Detaches the whole queue at once, which OpenAL allows only on a stopped source. After that
    // every buffer is spare.
    alSourcei(_source, AL_BUFFER, AL_NONE);
    _spare = _buffers;
    _streaming = false;
  }

  void SetGain(float gain) const { alSourcef(_source, AL_GAIN, gain); }

  void Feed() {
    if (!_streaming) return;
    // Asked first: were it to run dry after the played buffers are taken off, a restart would repeat some.
    const bool stopped = Query(AL_SOURCE_STATE) != AL_PLAYING;
    // `emplace_back` makes the slot into which OpenAL writes the id of the buffer it hands back.
    for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played)
      alSourceUnqueueBuffers(_source, 1, &_spare.emplace_back());
    for (int i = 0; i < kBuffersPerFeed && _streaming && !_spare.empty(); ++i) QueueNext();
    // Covers both the first start and a stream that ran dry in a stall.
    if (stopped) alSourcePlay(_source);
  }

 private:
  void Allocate(size_t buffers) {
    _buffers.resize(buffers);
    alGenBuffers(static_cast<ALsizei>(buffers), _buffers.data());
    alGenSources(1, &_source);
  }

  void OpenStream(const std::string& asset) {
    _stream.emplace(asset);
    Allocate(kStreamBuffers);
  }

  void DecodeWhole(const std::string& asset) {
    OggReader clip(asset);
    Allocate(1);
    Fill(_buffers[0], clip, clip.Read(clip.Frames()));
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(_buffers[0]));
    alSourcei(_source, AL_LOOPING, _loop);
  }

  void QueueNext() {
    const auto samples = _stream->Read(kFramesPerBuffer, _loop);
    // An empty read is the end of the clip. Later feeds then return at once, so the queued rest
    // plays out and is not restarted.
    _streaming = !samples.empty();
    if (!_streaming) return;
    Fill(_spare.back(), *_stream, samples);
    alSourceQueueBuffers(_source, 1, &_spare.back());
    _spare.pop_back();
  }

  ALint Query(ALenum property) const {
    ALint value = 0;
    alGetSourcei(_source, property, &value);
    return value;
  }

  bool _loop;
  ALuint _source = 0;
  std::vector<ALuint> _buffers;
  std::optional<OggReader> _stream;
  std::vector<ALuint> _spare;
  bool _streaming = false;
};

void AudioDevice::QuietenDrivers() {
  constexpr char kLogLevel[] = "ALSOFT_LOGLEVEL";
  if (std::getenv(kLogLevel)) return;
  setenv(kLogLevel, "0", 0);

  // OpenAL loads ALSA only where there is one, so the game does not link to it either.
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
  // The library is not closed again, so the handler stays in place when OpenAL comes to use it.
  if (void* setHandler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr)
    reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
}

std::unique_ptr<AudioDevice> AudioDevice::Open() {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) return nullptr;
  // The limiter keeps a cascade of overlapping sounds from clipping.
  constexpr ALCint kAttributes[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
  // From here the new object owns both handles; without a context, the device is closed by hand.
  if (ALCcontext* context = alcCreateContext(device, kAttributes))
    return std::make_unique<AudioDevice>(device, context);
  alcCloseDevice(device);
  return nullptr;
}

AudioDevice::AudioDevice(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {
  // The current context belongs to the whole process, not to a thread, so a device opened on
  // another thread can be used from this one.
  alcMakeContextCurrent(_context);
}

AudioDevice::~AudioDevice() {
  // Sources delete their OpenAL objects, which needs the context to be current still.
  _sources.clear();
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(_context);
  alcCloseDevice(_device);
}

void AudioDevice::Start(const AudioVoice& voice, float gain) {
  // The source is built before it enters the map, so a clip that throws leaves no entry and is
  // tried again at the next start.
  if (!_sources.contains(&voice)) _sources.emplace(&voice, std::make_unique<Source>(voice));
  Source& source = *_sources.at(&voice);
  source.SetGain(gain);
  source.Start(voice.seconds, voice.pitch);
}

void AudioDevice::Stop(const AudioVoice& voice) {
  if (const auto found = _sources.find(&voice); found != _sources.end()) found->second->Stop();
}

void AudioDevice::SetGain(const AudioVoice& voice, float gain) {
  if (const auto found = _sources.find(&voice); found != _sources.end()) found->second->SetGain(gain);
}

void AudioDevice::Feed() {
  for (const auto& [voice, source] : _sources) source->Feed();
}

void AudioDevice::SetPaused(bool paused) {
  if (paused)
    alcDevicePauseSOFT(_device);
  else
    alcDeviceResumeSOFT(_device);
}

}  // namespace Ostrel
