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
function textReader(module) {
  return (address, size) => utf8Decoder.decode(module.HEAPU8.subarray(address, address + size));
}

// Writes texts one after the other into the core's room for them, as UTF-8
// (at most three bytes for each UTF-16 unit); returns the size of each.
// Typed dimensions are short and almost always ASCII: those are copied a
// byte at a time, which costs less than a call into the encoder each.
function textWriter(module) {
  return (...texts) => {
    let room = 0;
    for (const t of texts) room += 3 * t.length;
    const start = module._lagoral_inputs(room);
    if (start === 0) throw new RangeError('lagoral core: out of memory');
    const heap = module.HEAPU8;
    const end = start + room;
    let at = start;
    const sizes = [];
    for (const t of texts) {
      let i = 0;
      for (; i < t.length; ++i) {
        const c = t.charCodeAt(i);
        if (c > 0x7f) break;
        heap[at + i] = c;
      }
      const size = i === t.length ? i : utf8Encoder.encodeInto(t, heap.subarray(at, end)).written;
      at += size;
      sizes.push(size);
    }
    return sizes;
  };
}

// The module compiled and started. A failure to fetch or compile the .wasm
// rejects, rather than waiting forever for a module that never comes.
async function startModule(source) {
  let failed;
  const failure = new Promise((resolve, reject) => { failed = reject; });
  const module = await Promise.race([failure, createCoreModule({
    instantiateWasm(imports, receive) {
      instantiate(imports, source)
        .then(({ instance, module: compiled }) => receive(instance, compiled), failed);
      return {};
    },
  })]);
  module._lagoral_start();
  return module;
}

// The 28 result names in run order, from the core's table.
function resultNamesOf(module, text) {
  const names = [];
  for (let i = 0; i < module._lagoral_result_count(); ++i)
    names.push(text(module._lagoral_result_name(i), module._lagoral_result_name_size(i)));
  return Object.freeze(names);
}

// The texts of the last run, in run order: the core writes them all into one
// buffer, each followed by a line feed, which is read at once.
function resultTextsOf(module, text) {
  return () => {
    const all = text(module._lagoral_results(), module._lagoral_results_size());
    return all ? all.slice(0, -1).split('\n') : [];
  };
}

export async function loadCore({ wasmUrl, wasmBytes } = {}) {
  const module = await startModule({ wasmUrl, wasmBytes });
  const text = textReader(module);
  const putTexts = textWriter(module);
  const resultNames = resultNamesOf(module, text);
  const resultTexts = resultTextsOf(module, text);
  // Nothing runs while results are handed out: a result callback that called
  // the core again would overwrite the texts of the run it is part of.
  let running = false;
  const notDuringARun = () => {
    if (running) throw new Error('lagoral core: called while a calculation runs');
  };

  return Object.freeze({
    ...tankTexts({ module, putTexts, text, notDuringARun }),
    resultNames,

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
      const outcome = module._lagoral_calculate(...putTexts(String(length), String(width), String(height)));
      if (outcome === kOutOfMemory) throw new RangeError('lagoral core: out of memory');
      const texts = resultTexts();
      running = true;
      try {
        for (let i = 0; i < texts.length; ++i) resultCallback(resultNames[i], texts[i]);
      } finally {
        running = false;
      }
      return runError(outcome, () => text(module._lagoral_error_message(),
        module._lagoral_error_message_size()));
    },
  });
}

// What calculate returns for a run's outcome: null, or the error with its
// message (read only when there is one).
function runError(outcome, message) {
  if (outcome === 0) return null;
  return { errorClass: kErrorClasses[outcome], message: message() };
}

// A tank's figures as text, lagoral-calc's human table (plainText), and each
// result's rule worked with the tank's numbers (explain): the same run as
// calculate, written by the core's one writer of each. Records and fields of
// explain's output end in these two characters, which no text holds.
const kFieldEnd = '\x1f';
const kRecordEnd = '\x1e';

function tankTexts({ module, putTexts, text, notDuringARun }) {
  const run = (entry, length, width, height) => {
    notDuringARun();
    const outcome = entry(...putTexts(String(length), String(width), String(height)));
    if (outcome === kOutOfMemory) throw new RangeError('lagoral core: out of memory');
    return {
      output: text(module._lagoral_output(), module._lagoral_output_size()),
      error: outcome === 0 ? null : {
        errorClass: kErrorClasses[outcome],
        message: text(module._lagoral_error_message(), module._lagoral_error_message_size()),
      },
    };
  };
  return {
    plainText(length, width, height) {
      const { output, error } = run(module._lagoral_plain_text, length, width, height);
      return { text: output, error };
    },

    explain(length, width, height) {
      const { output, error } = run(module._lagoral_explain, length, width, height);
      const explanations = output.split(kRecordEnd).slice(0, -1).map((record) => {
        const [name, resultText, whole, rule, formula, ...steps] =
          record.split(kFieldEnd).slice(0, -1);
        return Object.freeze({
          name, text: resultText, rule, formula, steps: Object.freeze(steps), whole: whole || null,
        });
      });
      return { explanations, error };
    },
  };
}
