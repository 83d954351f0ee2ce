// The calculation core for the web page (and node): loads the WebAssembly
// build of the core and gives it a JavaScript face. The contract is
// lagoral_core.d.ts beside this file; core_binding.cpp is the other side.
import createCoreModule from './lagoral_core_module.mjs';

// In the order of core_binding.cpp's outcomes; 0 is a run without error.
const kErrorClasses = [null, 'EConvertError', 'EOverflow', 'EZeroDivide', 'EInvalidOp'];
const kOutOfMemory = 5;

const utf8Encoder = new TextEncoder();
const utf8Decoder = new TextDecoder('utf-8');

// The browser compiles while the bytes arrive; a server that does not send
// .wasm as application/wasm gets the slower way instead of a failure.
async function instantiate(imports, { wasmUrl, wasmBytes }) {
  if (wasmBytes) return WebAssembly.instantiate(wasmBytes, imports);
  const url = wasmUrl ?? new URL('./lagoral_core_module.wasm', import.meta.url);
  try {
    return await WebAssembly.instantiateStreaming(fetch(url, { credentials: 'same-origin' }), imports);
  } catch (streamingError) {
    const response = await fetch(url, { credentials: 'same-origin' });
    if (!response.ok) throw streamingError;
    return WebAssembly.instantiate(await response.arrayBuffer(), imports);
  }
}

export async function loadCore({ wasmUrl, wasmBytes } = {}) {
  let onResult = null;
  let module = null;
  // The module's memory as it is now (it may have grown since the last call).
  const bytes = (address, size) => module.HEAPU8.subarray(address, address + size);
  const text = (address, size) => utf8Decoder.decode(bytes(address, size));
  // Called from onResult, these would overwrite the texts the run reads; as
  // on the desktop, nothing else happens while a run goes on.
  const notDuringARun = () => {
    if (onResult) throw new Error('lagoral core: called while a calculation runs');
  };

  let failed;
  const failure = new Promise((resolve, reject) => { failed = reject; });
  module = await Promise.race([failure, createCoreModule({
    instantiateWasm(imports, receive) {
      instantiate(imports, { wasmUrl, wasmBytes })
        .then(({ instance, module: compiled }) => receive(instance, compiled), failed);
      return {};
    },
    // Called by the core for each result as it is written.
    lagoralWriteResult(name, nameSize, value, valueSize) {
      onResult(text(name, nameSize), text(value, valueSize));
    },
  })]);
  module._lagoral_start();

  const resultNames = Object.freeze(Array.from({ length: module._lagoral_result_count() },
    (_, i) => text(module._lagoral_result_name(i), module._lagoral_result_name_size(i))));

  return Object.freeze({
    resultNames,

    setDecimalMarkFromSeparator(separator) {
      notDuringARun();
      const utf8 = utf8Encoder.encode(String(separator));
      const room = module._lagoral_inputs(utf8.length);
      if (room === 0) throw new RangeError('lagoral core: out of memory');
      bytes(room, utf8.length).set(utf8);
      return String.fromCharCode(module._lagoral_set_decimal_mark(room, utf8.length));
    },

    decimalMark() {
      return String.fromCharCode(module._lagoral_decimal_mark());
    },

    calculate(length, width, height, resultCallback) {
      notDuringARun();
      const texts = [length, width, height].map((t) => utf8Encoder.encode(String(t)));
      const size = texts[0].length + texts[1].length + texts[2].length;
      const room = module._lagoral_inputs(size);
      if (room === 0) throw new RangeError('lagoral core: out of memory');
      const view = bytes(room, size);
      view.set(texts[0], 0);
      view.set(texts[1], texts[0].length);
      view.set(texts[2], texts[0].length + texts[1].length);
      onResult = resultCallback;
      let outcome;
      try {
        outcome = module._lagoral_calculate(texts[0].length, texts[1].length);
      } finally {
        onResult = null;
      }
      if (outcome === 0) return null;
      if (outcome === kOutOfMemory) throw new RangeError('lagoral core: out of memory');
      return {
        errorClass: kErrorClasses[outcome],
        message: text(module._lagoral_error_message(), module._lagoral_error_message_size()),
      };
    },
  });
}
