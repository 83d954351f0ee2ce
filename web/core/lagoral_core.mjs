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

// Reads texts out of the module's memory as it is at each call (it may have
// grown since the last one).
function memoryReader(module) {
  const text = (address, size) => utf8Decoder.decode(module.HEAPU8.subarray(address, address + size));
  // A result's text is a few ASCII characters: read directly, without the
  // decoder and the view it needs, which cost more than the rest of a run.
  const resultText = (address, size) => {
    const heap = module.HEAPU8;
    let s = '';
    for (let i = address; i < address + size; ++i) {
      if (heap[i] >= 0x80) return text(address, size);
      s += String.fromCharCode(heap[i]);
    }
    return s;
  };
  return { text, resultText };
}

// Writes texts one after the other into the core's room for them, as UTF-8
// (at most three bytes for each UTF-16 unit); returns the size of each.
function textWriter(module) {
  return (...texts) => {
    const room = texts.reduce((sum, t) => sum + 3 * t.length, 0);
    const start = module._lagoral_inputs(room);
    if (start === 0) throw new RangeError('lagoral core: out of memory');
    const heap = module.HEAPU8;
    let at = start;
    return texts.map((t) => {
      const { written } = utf8Encoder.encodeInto(t, heap.subarray(at, start + room));
      at += written;
      return written;
    });
  };
}

// The module compiled and started; writeResult(nameAddress, nameSize,
// textAddress, textSize) receives each result as the core writes it. A
// failure to fetch or compile the .wasm rejects, rather than waiting forever
// for a module that never comes.
async function startModule(source, writeResult) {
  let failed;
  const failure = new Promise((resolve, reject) => { failed = reject; });
  const module = await Promise.race([failure, createCoreModule({
    instantiateWasm(imports, receive) {
      instantiate(imports, source)
        .then(({ instance, module: compiled }) => receive(instance, compiled), failed);
      return {};
    },
    lagoralWriteResult: writeResult,
  })]);
  module._lagoral_start();
  return module;
}

// The result names live in the core's table: each is read once, by the
// address the core hands over with every result.
function resultNamesByAddress(module, text) {
  const names = new Map();
  for (let i = 0; i < module._lagoral_result_count(); ++i) {
    const address = module._lagoral_result_name(i);
    names.set(address, text(address, module._lagoral_result_name_size(i)));
  }
  return names;
}

export async function loadCore({ wasmUrl, wasmBytes } = {}) {
  // The page's receiver of results while a run goes on, else null.
  let onResult = null;
  let read = null;
  let names = null;
  const module = await startModule({ wasmUrl, wasmBytes }, (name, nameSize, value, valueSize) => {
    onResult(names.get(name) ?? read.text(name, nameSize), read.resultText(value, valueSize));
  });
  read = memoryReader(module);
  names = resultNamesByAddress(module, read.text);
  const putTexts = textWriter(module);
  // Called from onResult, these would overwrite the texts the run reads; as
  // on the desktop, nothing else happens while a run goes on.
  const notDuringARun = () => {
    if (onResult) throw new Error('lagoral core: called while a calculation runs');
  };

  return Object.freeze({
    resultNames: Object.freeze([...names.values()]),

    setDecimalMarkFromSeparator(separator) {
      notDuringARun();
      const [size] = putTexts(String(separator));
      return String.fromCharCode(module._lagoral_set_decimal_mark(size));
    },

    decimalMark() {
      return String.fromCharCode(module._lagoral_decimal_mark());
    },

    calculate(length, width, height, resultCallback) {
      notDuringARun();
      const sizes = putTexts(String(length), String(width), String(height));
      onResult = resultCallback;
      let outcome;
      try {
        outcome = module._lagoral_calculate(...sizes);
      } finally {
        onResult = null;
      }
      return runError(outcome, () => read.text(module._lagoral_error_message(),
        module._lagoral_error_message_size()));
    },
  });
}

// What calculate returns for a run's outcome: null, or the error with its
// message (read only when there is one).
function runError(outcome, message) {
  if (outcome === 0) return null;
  if (outcome === kOutOfMemory) throw new RangeError('lagoral core: out of memory');
  return { errorClass: kErrorClasses[outcome], message: message() };
}
