// The core's JavaScript contract (lagoral_core.d.ts) on the WebAssembly build,
// under node. LAGORAL_CORE_DIR is the build folder of web/core,
// LAGORAL_SOURCE_DIR the source tree (for the example tanks).
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { before, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';

const coreDir = process.env.LAGORAL_CORE_DIR;
const sourceDir = process.env.LAGORAL_SOURCE_DIR;
assert.ok(coreDir && sourceDir, 'LAGORAL_CORE_DIR and LAGORAL_SOURCE_DIR must be set');

// The example tanks of every suite, from their data file: one line per result
// box in run order, the box then the texts of the two tanks.
function exampleTanks() {
  const rows = readFileSync(join(sourceDir, 'tests/support/example_tanks.tsv'), 'utf8')
    .split('\n').filter((line) => line && !line.startsWith('#')).map((line) => line.split('\t'));
  return {
    order: rows.map((row) => row[0]),
    tanks: [
      { dimensions: ['60', '30', '40'], texts: rows.map((row) => row[1]) },
      { dimensions: ['80,5', '35,2', '45,7'], texts: rows.map((row) => row[2]) },
    ],
  };
}

let core;
before(async () => {
  const { loadCore } = await import(pathToFileURL(join(coreDir, 'lagoral_core.mjs')));
  core = await loadCore({ wasmBytes: readFileSync(join(coreDir, 'lagoral_core_module.wasm')) });
});

// Runs one calculation, collecting what onResult was given.
function run(length, width, height) {
  const results = [];
  const error = core.calculate(length, width, height, (name, text) => results.push([name, text]));
  return { results, error };
}

describe('calculation', () => {
  const { order, tanks } = exampleTanks();

  test('result names are the 28 boxes in run order', () => {
    assert.equal(order.length, 28);
    assert.deepEqual([...core.resultNames], order);
    assert.ok(Object.isFrozen(core.resultNames));
  });

  test('the example tanks give their texts with either mark', () => {
    for (const mark of [',', '.']) {
      assert.equal(core.setDecimalMarkFromSeparator(mark), mark);
      for (const { dimensions, texts } of tanks) {
        const typed = dimensions.map((d) => d.replaceAll(',', mark));
        const { results, error } = run(...typed);
        assert.equal(error, null);
        assert.deepEqual(results, order.map((name, i) => [name, texts[i].replaceAll(',', mark)]),
          `${typed.join(' × ')} with "${mark}"`);
      }
    }
  });

  test('each error class ends the run after the results before it', () => {
    core.setDecimalMarkFromSeparator(',');
    const terrariumSide = order.indexOf('edtresul26');
    const cases = [
      // Not a number: nothing is computed.
      { input: ['60', 'x', '40'], errorClass: 'EConvertError',
        message: "'x' is not a valid floating point value", reported: 0 },
      // Too large for the six-byte store.
      { input: ['60', '30', '2E38'], errorClass: 'EOverflow',
        message: 'Floating point overflow', reported: 0 },
      // The first terrarium side divides the length by the width.
      { input: ['60', '0', '40'], errorClass: 'EZeroDivide',
        message: 'Floating point division by zero', reported: terrariumSide },
      { input: ['0', '0', '0'], errorClass: 'EInvalidOp',
        message: 'Invalid floating point operation', reported: terrariumSide },
    ];
    for (const { input, errorClass, message, reported } of cases) {
      const { results, error } = run(...input);
      assert.deepEqual(error, { errorClass, message }, input.join(' × '));
      assert.deepEqual(results.map(([name]) => name), order.slice(0, reported), input.join(' × '));
    }
    // The next run is a normal one.
    const { results, error } = run(...tanks[0].dimensions);
    assert.equal(error, null);
    assert.deepEqual(results.map(([, text]) => text), tanks[0].texts);
  });

  test('texts cross in UTF-8 both ways', () => {
    core.setDecimalMarkFromSeparator(',');
    for (const input of ['ação', '🐟 1,5', 'ｘ', '\u0000', '1\u00a02']) {
      const { error } = run('60', input, '40');
      assert.deepEqual(error, {
        errorClass: 'EConvertError', message: `'${input}' is not a valid floating point value`,
      });
    }
    // Blanks and the sign the reader accepts around a number.
    assert.equal(run(' +60 ', '30', '40').error, null);
  });

  test('no call into the core while a run goes on', () => {
    let inner;
    const error = core.calculate('60', '30', '40', () => {
      if (inner === undefined) {
        try {
          core.calculate('1', '1', '1', () => {});
        } catch (e) {
          inner = e;
        }
      }
    });
    assert.equal(error, null);
    assert.match(inner.message, /while a calculation runs/);
    // A failing onResult ends the run; the core stays usable.
    assert.throws(() => core.calculate('60', '30', '40', () => { throw new Error('page'); }),
      /page/);
    assert.equal(run(...tanks[0].dimensions).error, null);
  });
});

describe('decimal mark', () => {
  test('the desktop rule: one character that means nothing else in a number', () => {
    const cases = [
      [',', ','], ['.', '.'], ["'", "'"], ['/', '/'],
      ['', '.'], [',,', '.'], ['٫', '.'], ['\u00a0', '.'], [' ', '.'], ['\t', '.'],
      ['0', '.'], ['7', '.'], ['+', '.'], ['-', '.'], ['E', '.'], ['e', '.'], ['\u007f', '.'],
    ];
    for (const [separator, mark] of cases) {
      core.setDecimalMarkFromSeparator(',');
      assert.equal(core.setDecimalMarkFromSeparator(separator), mark, JSON.stringify(separator));
      assert.equal(core.decimalMark(), mark, JSON.stringify(separator));
    }
  });

  test('reading and writing follow the mark in use', () => {
    core.setDecimalMarkFromSeparator('.');
    assert.equal(run('60,5', '30', '40').error.errorClass, 'EConvertError');
    const { results } = run('60.5', '30', '40');
    assert.deepEqual(results[1], ['edtresul2', '1815']);
    assert.deepEqual(results[0], ['edtresul1', '72.6']);
    core.setDecimalMarkFromSeparator(',');
    assert.equal(run('60.5', '30', '40').error.errorClass, 'EConvertError');
    assert.deepEqual(run('60,5', '30', '40').results[0], ['edtresul1', '72,6']);
  });
});
