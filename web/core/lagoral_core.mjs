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

  const core = {
    resultNames,

    setDecimalMarkFromSeparator(separator) {
      notDuringARun();
      const [size] = putTexts(String(separator));
      return String.fromCharCode(module._lagoral_set_decimal_mark(size));
    },

    calculate(length, width, height, resultCallback) {
      const outcome = runOnce(0, length, width, height);
      const texts = resultTexts();
      running = true;
      try {
        for (let i = 0; i < texts.length; ++i) resultCallback(resultNames[i], texts[i]);
      } finally {
        running = false;
      }
      return errorOf(outcome);
    },

    run(length, width, height, { rules = false, text: form = null } = {}) {
      const parts = (rules ? kRules : 0) | (form === 'lines' ? kLines : form === 'table' ? kTable : 0);
      const outcome = runOnce(parts, length, width, height);
      const texts = resultTexts();
      return Object.freeze({
        figures: Object.freeze(texts.map((t, i) => Object.freeze({ name: resultNames[i], text: t }))),
        error: errorOf(outcome),
        rules: rules ? explanationsOf(text(module._lagoral_rules(), module._lagoral_rules_size())) : null,
        text: form ? text(module._lagoral_text(), module._lagoral_text_size()) : null,
      });
    },
  };
  return Object.freeze(Object.assign(core, tankTexts(core)));

  // The one entry of the core: a run, with the parts asked for besides the
  // figures. Returns how it ended.
  function runOnce(parts, length, width, height) {
    notDuringARun();
    const outcome = module._lagoral_run(...putTexts(String(length), String(width), String(height)), parts);
    if (outcome === kOutOfMemory) throw new RangeError('lagoral core: out of memory');
    return outcome;
  }
  function errorOf(outcome) {
    return runError(outcome, () => text(module._lagoral_error_message(), module._lagoral_error_message_size()));
  }
}

// What calculate returns for a run's outcome: null, or the error with its
// message (read only when there is one).
function runError(outcome, message) {
  if (outcome === 0) return null;
  return { errorClass: kErrorClasses[outcome], message: message() };
}

// What a run writes besides the figures (core_binding.cpp's parts).
const kRules = 1;
const kTable = 2;
const kLines = 4;

// Records and fields of the rules end in these two characters, which no
// text holds.
const kFieldEnd = '\x1f';
const kRecordEnd = '\x1e';

function explanationsOf(output) {
  return Object.freeze(output.split(kRecordEnd).slice(0, -1).map((record) => {
    const [name, resultText, whole, rule, formula, notAsRead, ...steps] =
      record.split(kFieldEnd).slice(0, -1);
    return Object.freeze({
      name,
      text: resultText,
      rule,
      formula,
      steps: Object.freeze(steps),
      whole: whole || null,
      dimensionNotAsRead: notAsRead === '1',
    });
  }));
}

// A tank's figures as text and how each is computed, each by a run of its
// own: run gives them with the figures in one.
function tankTexts(core) {
  return {
    plainText(length, width, height) {
      const { text, error } = core.run(length, width, height, { text: 'table' });
      return { text, error };
    },

    explain(length, width, height) {
      const { rules, error } = core.run(length, width, height, { rules: true });
      return { explanations: rules, error };
    },
  };
}
