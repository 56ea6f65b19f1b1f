/*
 * Records from the browser's microphone into a JavaScript queue that the engine empties by
 * polling. Open starts an asynchronous request and returns at once; an audio callback then adds
 * samples to the state in Module.proudMicrophone, and Capture moves what has gathered into the
 * caller's vector. One recording exists at a time, as Open closes the previous one.
 */
#include "platform/backends/web/WebMicrophone.h"

#include <emscripten.h>

namespace Engine {
namespace {

constexpr const char* kDevice = "Browser microphone";

// clang-format off
EM_JS(int, proud_microphone_available, (), {
  return typeof navigator !== "undefined" && !!navigator.mediaDevices && !!navigator.mediaDevices.getUserMedia;
});

// The callbacks hold on to their own state object, since Module.proudMicrophone may be null or
// belong to a later opening by the time they run.
EM_JS(void, proud_microphone_open, (int frequency), {
  const state = { samples: [], rate: frequency, stream: null, context: null, closed: false };
  Module.proudMicrophone = state;
  navigator.mediaDevices.getUserMedia({ audio: true }).then((stream) => {
    if (state.closed) {
      // The user can answer the prompt after the microphone was closed. The close found no stream
      // to stop then, so the tracks are stopped here.
      stream.getTracks().forEach((track) => track.stop());
      return;
    }
    const AudioContextType = window.AudioContext || window.webkitAudioContext;
    let context;
    try {
      context = new AudioContextType({ sampleRate: frequency });
    } catch (e) {
      // At the default rate the audio callback picks samples by step: with 48000 for an asked
      // 16000, step is 3 and a block of 4096 samples yields 1366.
      context = new AudioContextType();
    }
    state.stream = stream;
    state.context = context;
    const source = context.createMediaStreamSource(stream);
    const processor = context.createScriptProcessor(4096, 1, 1);
    processor.onaudioprocess = (event) => {
      const input = event.inputBuffer.getChannelData(0);
      const step = context.sampleRate / state.rate;
      for (let i = 0; i < input.length / step; ++i) state.samples.push(input[Math.floor(i * step)]);
      // At most two seconds wait for the program; older samples are dropped.
      if (state.samples.length > 2 * state.rate) state.samples.splice(0, state.samples.length - 2 * state.rate);
    };
    source.connect(processor);
    processor.connect(context.destination);
    // Browsers start audio only after a user's gesture.
    const resume = () => context.resume();
    document.addEventListener("pointerdown", resume, { once: true });
    document.addEventListener("keydown", resume, { once: true });
  }).catch((error) => console.warn("Proud: no microphone: " + error));
});

EM_JS(void, proud_microphone_close, (), {
  const state = Module.proudMicrophone;
  if (!state) return;
  state.closed = true;
  if (state.stream) state.stream.getTracks().forEach((track) => track.stop());
  if (state.context) state.context.close();
  Module.proudMicrophone = null;
});

EM_JS(int, proud_microphone_pending, (), {
  return Module.proudMicrophone ? Module.proudMicrophone.samples.length : 0;
});

// Needs an open microphone, which a pending count above 0 proves. out is a byte address, and the
// shift turns it into an index of four-byte floats.
EM_JS(void, proud_microphone_take, (float* out, int count), {
  const samples = Module.proudMicrophone.samples.splice(0, count);
  HEAPF32.set(samples, out >> 2);
});
// clang-format on

}  // namespace

WebMicrophone::~WebMicrophone() { Close(); }

std::vector<std::string> WebMicrophone::Devices() {
  if (!proud_microphone_available()) return {};
  return {kDevice};
}

bool WebMicrophone::Open(const std::string& device, int frequency) {
  // An empty name is accepted as well as kDevice. A result of true means only that the browser was
  // asked, not that the user agreed.
  if (!proud_microphone_available() || (!device.empty() && device != kDevice) || frequency <= 0) return false;
  proud_microphone_close();
  proud_microphone_open(frequency);
  return true;
}

void WebMicrophone::Close() { proud_microphone_close(); }

void WebMicrophone::Capture(std::vector<float>& samples) {
  // Audio callbacks wait until this code returns to the browser, so the count still holds when the
  // samples are taken.
  const int count = proud_microphone_pending();
  samples.resize(static_cast<std::size_t>(count));
  if (count > 0) proud_microphone_take(samples.data(), count);
}

}  // namespace Engine
