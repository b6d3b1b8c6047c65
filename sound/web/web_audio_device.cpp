// The sound device of the browser build: Web Audio. Effects are decoded here
// when they load, so that a file that does not decode is known at once; the
// music is decoded by the browser in the background and starts when ready.
// Browsers let audio start only after a key or click on the page: the first
// one resumes the context, unless the game holds the sound then.
#include <emscripten.h>

#include <cstdint>
#include <vector>

#include "platform/files.h"
#include "sound/sound_device.h"
#include "sound/web/wav_pcm.h"

namespace {

EM_JS(int, AudioOpen, (), {
  var Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return 0;
  var ctx;
  try { ctx = new Context(); } catch (e) { return 0; }
  // effects: the gain every effect goes through; effectsStarted counts them
  // for the page's tests.
  var a = { ctx: ctx, buffers: [null], channels: [], music: null, musicGain: ctx.createGain(),
            effects: ctx.createGain(), paused: false, allowed: false, effectsStarted: 0 };
  a.musicGain.gain.value = 0;
  a.musicGain.connect(ctx.destination);
  a.effects.connect(ctx.destination);
  // Runs before the game's own handling of the key or click, so that what
  // it plays then is heard once the context has started.
  a.unlock = function() {
    a.allowed = true;
    if (!a.paused && ctx.state === 'suspended') ctx.resume();
  };
  a.gestures = ['keydown', 'mousedown', 'touchstart', 'pointerdown'];
  a.gestures.forEach(function(type) { window.addEventListener(type, a.unlock, true); });
  Module['zezadAudio'] = a;
  return 1;
});

EM_JS(void, AudioClose, (), {
  var a = Module['zezadAudio'];
  if (!a) return;
  a.gestures.forEach(function(type) { window.removeEventListener(type, a.unlock, true); });
  a.ctx.close();
  Module['zezadAudio'] = null;
});

EM_JS(int, AudioAddBuffer, (const float* samples, int frames, int channels, int rate), {
  var a = Module['zezadAudio'];
  if (!a || frames <= 0) return 0;
  var buffer;
  try { buffer = a.ctx.createBuffer(channels, frames, rate); } catch (e) { return 0; }
  for (var c = 0; c < channels; ++c) {
    var from = (samples >> 2) + c * frames;
    buffer.getChannelData(c).set(HEAPF32.subarray(from, from + frames));
  }
  a.buffers.push(buffer);
  return a.buffers.length - 1;
});

EM_JS(void, AudioFreeBuffer, (int id), {
  var a = Module['zezadAudio'];
  if (a && id > 0 && id < a.buffers.length) a.buffers[id] = null;
});

EM_JS(void, AudioStopChannel, (int channel), {
  var a = Module['zezadAudio'];
  var playing = a && a.channels[channel];
  if (!playing) return;
  try { playing.stop(); } catch (e) {}
  a.channels[channel] = null;
});

// The channel gains follow the mixer's panning: left at left/255 and right at
// right/255 of the volume.
EM_JS(void, AudioPlay, (int channel, int id, double volume, double left, double right), {
  var a = Module['zezadAudio'];
  if (!a || !a.buffers[id]) return;
  var old = a.channels[channel];
  if (old) { try { old.stop(); } catch (e) {} }
  a.channels[channel] = null;
  // Effects asked for before the page may sound are dropped, not saved up.
  if (!a.allowed && a.ctx.state !== 'running') return;
  var ctx = a.ctx, source = ctx.createBufferSource();
  source.buffer = a.buffers[id];
  var merger = ctx.createChannelMerger(2);
  var gainLeft = ctx.createGain(), gainRight = ctx.createGain();
  gainLeft.gain.value = volume * left;
  gainRight.gain.value = volume * right;
  if (source.buffer.numberOfChannels > 1) {
    var splitter = ctx.createChannelSplitter(2);
    source.connect(splitter);
    splitter.connect(gainLeft, 0);
    splitter.connect(gainRight, 1);
  } else {
    source.connect(gainLeft);
    source.connect(gainRight);
  }
  gainLeft.connect(merger, 0, 0);
  gainRight.connect(merger, 0, 1);
  merger.connect(a.effects);
  source.onended = function() { if (a.channels[channel] === source) a.channels[channel] = null; };
  a.channels[channel] = source;
  source.start();
  a.effectsStarted++;
});

EM_JS(int, AudioLoadMusic, (const uint8_t* bytes, int size), {
  var a = Module['zezadAudio'];
  if (!a) return 0;
  var m = { buffer: null, source: null, wanted: false };
  a.music = m;
  var copy = HEAPU8.slice(bytes, bytes + size).buffer;
  var start = function() {
    if (!m.wanted || !m.buffer || m.source || a.music !== m) return;
    m.source = a.ctx.createBufferSource();
    m.source.buffer = m.buffer;
    m.source.loop = true;
    m.source.connect(a.musicGain);
    m.source.start();
  };
  m.start = start;
  a.ctx.decodeAudioData(copy, function(buffer) { m.buffer = buffer; start(); },
                        function() { console.log('Data/Sounds/theme.ogg: the browser cannot decode it'); });
  return 1;
});

EM_JS(void, AudioPlayMusic, (), {
  var a = Module['zezadAudio'];
  if (!a || !a.music) return;
  a.music.wanted = true;
  a.music.start();
});

EM_JS(void, AudioFreeMusic, (), {
  var a = Module['zezadAudio'];
  if (!a || !a.music) return;
  if (a.music.source) { try { a.music.source.stop(); } catch (e) {} }
  a.music = null;
});

EM_JS(void, AudioMusicVolume, (double volume), {
  var a = Module['zezadAudio'];
  if (a) a.musicGain.gain.value = volume;
});

// The context's clock stops, so the music and every effect go on where they
// were when it runs again. A context the player has not yet let sound stays
// silent until the first key or click.
EM_JS(void, AudioPause, (int paused), {
  var a = Module['zezadAudio'];
  if (!a) return;
  a.paused = !!paused;
  if (a.paused) a.ctx.suspend();
  else if (!navigator.userActivation || navigator.userActivation.hasBeenActive) a.ctx.resume();
});

// Handles are buffer numbers, never 0.
SoundDevice::Handle ToHandle(int id) { return reinterpret_cast<SoundDevice::Handle>(intptr_t(id)); }
int FromHandle(SoundDevice::Handle handle) { return int(reinterpret_cast<intptr_t>(handle)); }

class WebAudioDevice : public SoundDevice {
 public:
  bool Open() override { return AudioOpen() != 0; }
  void Close() override { AudioClose(); }
  void AllocateChannels(int) override {}

  Handle LoadEffect(const std::string& path) override {
    std::vector<uint8_t> contents;
    PcmSound sound;
    if (!ReadWholeFile(path.c_str(), contents) || !DecodeWav(contents.data(), contents.size(), sound)) {
      return nullptr;
    }
    return ToHandle(AudioAddBuffer(sound.samples.data(), int(sound.frames), sound.channels, sound.sampleRate));
  }

  void FreeEffect(Handle effect) override { AudioFreeBuffer(FromHandle(effect)); }

  void PlayEffect(int channel, Handle effect, int volume, int left, int right) override {
    AudioPlay(channel, FromHandle(effect), volume / 128.0, left / 255.0, right / 255.0);
  }

  void StopChannel(int channel) override { AudioStopChannel(channel); }

  Handle LoadMusic(const std::string& path) override {
    std::vector<uint8_t> contents;
    if (!ReadWholeFile(path.c_str(), contents) || contents.empty()) return nullptr;
    return ToHandle(AudioLoadMusic(contents.data(), int(contents.size())));
  }

  void FreeMusic(Handle) override { AudioFreeMusic(); }
  void PlayMusicLooped(Handle) override { AudioPlayMusic(); }
  void SetMusicVolume(int volume) override { AudioMusicVolume(volume / 128.0); }
  void Pause(bool paused) override { AudioPause(paused ? 1 : 0); }
};

}  // namespace

SoundDevice& DefaultSoundDevice() {
  // Never destroyed: the sound state releases its objects through it at exit.
  static SoundDevice* device = new WebAudioDevice;
  return *device;
}
