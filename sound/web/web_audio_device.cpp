// The sound device of the browser build: Web Audio. The browser decodes the
// effects and the music in the background, each once its file has arrived
// (the sounds come after the pictures in the data); a missing file is known
// at once, a sound that does not decode stays silent.
// Browsers let audio start only after a key or click on the page: the first
// one resumes the context, unless the game holds the sound then.
#include <emscripten.h>

#include <cstdint>
#include <string>

#include "sound/sound_device.h"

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
  // Buffer 0 is the music's; a freed effect's slot stays empty.
  a.decoded = function(id, buffer) {
    if (id === 0 && a.music) { a.music.buffer = buffer; a.music.start(); }
    else if (a.buffers[id] === null) a.buffers[id] = buffer;
  };
  a.unlock = function() {
    a.allowed = true;
    if (!a.paused && ctx.state === 'suspended') ctx.resume();
  };
  a.gestures = ['keydown', 'mousedown', 'touchstart', 'touchend', 'pointerdown'];
  a.gestures.forEach(function(type) { window.addEventListener(type, a.unlock, true); });
  Module['zezadAudio'] = a;
  return 1;
});

EM_JS(int, AudioOpened, (), { return Module['zezadAudio'] ? 1 : 0; });

EM_JS(void, AudioClose, (), {
  var a = Module['zezadAudio'];
  if (!a) return;
  a.gestures.forEach(function(type) { window.removeEventListener(type, a.unlock, true); });
  a.ctx.close();
  Module['zezadAudio'] = null;
});

// Reads a sound file, once it has arrived, and has the browser decode it
// (WAV or Ogg Vorbis) off the program's thread; use gets the decoded
// buffer. False for a file that is neither there nor on its way.
EM_JS(int, AudioDecodeFile, (const char* path, int id), {
  var a = Module['zezadAudio'];
  var name = UTF8ToString(path);
  var coming = !!(Module['dataPending'] && Module['dataPending'](name));
  if (!coming && !FS.analyzePath(name).exists) return 0;
  var decode = function() {
    var bytes;
    try { bytes = FS.readFile(name); } catch (e) { console.log(name + ': ' + e); return; }
    a.ctx.decodeAudioData(bytes.buffer, function(buffer) { a.decoded(id, buffer); },
                          function() { console.log(name + ': the browser cannot decode it'); });
  };
  if (coming) Module['dataArrival'](name).then(decode);
  else decode();
  return 1;
});

// An effect's buffer number at once; the effect is silent until its file
// has arrived and is decoded, which the loading of the pictures outlasts.
EM_JS(int, AudioNewBuffer, (), {
  var a = Module['zezadAudio'];
  if (!a) return 0;
  a.buffers.push(null);
  return a.buffers.length - 1;
});

EM_JS(void, AudioFreeBuffer, (int id), {
  var a = Module['zezadAudio'];
  if (a && id > 0 && id < a.buffers.length) a.buffers[id] = undefined;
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

// The music plays once it is decoded and wanted.
EM_JS(void, AudioNewMusic, (), {
  var a = Module['zezadAudio'];
  var m = { buffer: null, source: null, wanted: false };
  a.music = m;
  m.start = function() {
    if (!m.wanted || !m.buffer || m.source || a.music !== m) return;
    m.source = a.ctx.createBufferSource();
    m.source.buffer = m.buffer;
    m.source.loop = true;
    m.source.connect(a.musicGain);
    m.source.start();
  };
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
    const int id = AudioNewBuffer();
    if (id == 0 || !AudioDecodeFile(path.c_str(), id)) return nullptr;
    return ToHandle(id);
  }

  void FreeEffect(Handle effect) override { AudioFreeBuffer(FromHandle(effect)); }

  void PlayEffect(int channel, Handle effect, int volume, int left, int right) override {
    AudioPlay(channel, FromHandle(effect), volume / 128.0, left / 255.0, right / 255.0);
  }

  void StopChannel(int channel) override { AudioStopChannel(channel); }

  Handle LoadMusic(const std::string& path) override {
    if (!AudioOpened()) return nullptr;
    AudioNewMusic();
    if (!AudioDecodeFile(path.c_str(), 0)) {
      AudioFreeMusic();
      return nullptr;
    }
    return ToHandle(1);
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
