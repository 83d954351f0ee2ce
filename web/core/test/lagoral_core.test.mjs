// The core's JavaScript contract (lagoral_core.d.ts) on the WebAssembly build,
// under node. LAGORAL_CORE_DIR is the build folder of web/core,
// LAGORAL_SOURCE_DIR the source tree (for the example tanks), LAGORAL_CALC the
// same build's lagoral-calc (whose table plainText gives).
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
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
      // The mark handed back is the one the run reads and writes with.
      const { results, error } = run(`1${mark}5`, '1', '1000');
      assert.equal(error, null, JSON.stringify(separator));
      assert.deepEqual(results[0], ['edtresul1', `1${mark}5`], JSON.stringify(separator));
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

describe('the tank as text', () => {
  const { order, tanks } = exampleTanks();

  test('plainText is lagoral-calc\'s table: the tank, then each figure with its unit', () => {
    core.setDecimalMarkFromSeparator(',');
    const { text, error } = core.plainText('60', '30', '40');
    assert.equal(error, null);
    const lines = text.split('\n');
    assert.equal(lines[0], 'Aquário: 60 × 30 × 40 cm (comprimento × largura × altura)');
    assert.equal(lines[2], 'Dimensões, volume e superfície do aquário');
    assert.match(lines[3], /^ {2}Volume +72 litros$/);
    assert.ok(text.endsWith('\n'));
    // Every figure of the tank, at the end of a line, in the order the
    // screen shows them: Vol. Real with the volume, the turtles' heater,
    // then their numbers, then the terrarium.
    const onTheScreen = [1, 2, 17, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 10, 11, 15, 16, 19, 20, 21,
      22, 25, 24, 29, 28, 23, 26, 27].map((n) => `edtresul${n}`);
    assert.deepEqual([...onTheScreen].sort(), [...order].sort());
    let from = 0;
    for (const name of onTheScreen) {
      const figure = tanks[0].texts[order.indexOf(name)];
      const at = text.indexOf(` ${figure}`, from);
      assert.ok(at > 0, `${name} ${figure}`);
      from = at + figure.length;
    }
    // The mark in use writes the figures.
    core.setDecimalMarkFromSeparator('.');
    assert.match(core.plainText('60', '30', '40').text, / 21\.6 Kg\n/);
  });

  test('plainText is exactly what lagoral-calc prints', { skip: !process.env.LAGORAL_CALC }, () => {
    for (const mark of [',', '.']) {
      core.setDecimalMarkFromSeparator(mark);
      for (const { dimensions } of tanks) {
        const typed = dimensions.map((d) => d.replaceAll(',', mark));
        const printed = execFileSync(process.execPath,
          [process.env.LAGORAL_CALC, '--decimal-mark', mark, ...typed], { encoding: 'utf8' });
        assert.equal(core.plainText(...typed).text, printed, typed.join(' × '));
      }
    }
  });

  test('run: one call gives the figures, their rules and lagoral-calc\'s lines', () => {
    for (const mark of [',', '.']) {
      core.setDecimalMarkFromSeparator(mark);
      for (const { dimensions } of tanks) {
        const typed = dimensions.map((d) => d.replaceAll(',', mark));
        const all = core.run(...typed, { rules: true, text: 'lines' });
        const alone = run(...typed);
        assert.deepEqual(all.figures.map(({ name, text }) => [name, text]), alone.results);
        assert.equal(all.error, null);
        assert.deepEqual(all.rules, core.explain(...typed).explanations);
        if (process.env.LAGORAL_CALC) {
          const printed = execFileSync(process.execPath,
            [process.env.LAGORAL_CALC, '--lines', '--decimal-mark', mark, ...typed], { encoding: 'utf8' });
          assert.equal(all.text, printed, typed.join(' × '));
        }
        assert.ok(all.text.startsWith(`Aquário ${typed.join(' × ')} cm\n`), all.text);
      }
    }
    // Only what is asked for; as far as the run got before an error.
    core.setDecimalMarkFromSeparator(',');
    const plain = core.run('60', '30', '40');
    assert.deepEqual([plain.rules, plain.text, plain.figures.length], [null, null, 28]);
    const failed = core.run('60', '0', '40', { rules: true, text: 'table' });
    assert.equal(failed.error.errorClass, 'EZeroDivide');
    assert.equal(failed.figures.length, order.indexOf('edtresul26'));
    assert.equal(failed.rules.length, failed.figures.length);
    assert.equal(failed.text, core.plainText('60', '0', '40').text);
  });

  test('plainText of a run that fails: the lines before, and the error', () => {
    core.setDecimalMarkFromSeparator(',');
    const { text, error } = core.plainText('60', '0', '40');
    assert.deepEqual(error, { errorClass: 'EZeroDivide', message: 'Floating point division by zero' });
    // Width 0: every figure before the terrarium sides is 0.
    assert.match(text, /Tamanho do terrário\n +0 cm ²\n$/);
    assert.deepEqual(core.plainText('x', '30', '40'), {
      text: '', error: { errorClass: 'EConvertError', message: "'x' is not a valid floating point value" },
    });
  });

  test('explain: each result with its rule worked for the tank', () => {
    core.setDecimalMarkFromSeparator(',');
    for (const { dimensions, texts } of tanks) {
      const { explanations, error } = core.explain(...dimensions);
      assert.equal(error, null);
      assert.deepEqual(explanations.map((e) => [e.name, e.text]), order.map((name, i) => [name, texts[i]]));
      for (const e of explanations) {
        assert.ok(e.rule.length > 0 && e.formula.length > 0, e.name);
        assert.ok(e.steps.at(-1).endsWith(` = ${e.text}`), `${e.name}: ${e.steps.at(-1)}`);
      }
    }
    const byName = Object.fromEntries(core.explain('60', '30', '40').explanations.map((e) => [e.name, e]));
    assert.deepEqual({ ...byName.edtresul5, steps: [...byName.edtresul5.steps] }, {
      name: 'edtresul5', text: '360', rule: 'o filtro faz passar 5 volumes do aquário por hora',
      formula: 'volume × 5', steps: ['72 × 5 = 360'], whole: null, dimensionNotAsRead: false,
    });
    assert.deepEqual([...byName.edtresul26.steps],
      ['60 ÷ 30 = 2', '1800 ÷ 3 = 600', '2 × 600 = 1200', '√1200 = 34,6410161513775']);
    assert.equal(byName.edtresul24.whole, '2');
    assert.equal(byName.edtresul28.whole, '0');
    assert.equal(byName.edtresul3.whole, '72');
    // The rows whose steps show a dimension stored not as typed: the width
    // 35,2 is worked as 35,2000000000116 where a formula names it.
    const notAsRead = (...tank) =>
      core.explain(...tank).explanations.filter((e) => e.dimensionNotAsRead).map((e) => e.name);
    assert.deepEqual(notAsRead('60', '30', '40'), []);
    assert.deepEqual(notAsRead('60', '35,2', '40'), ['edtresul1', 'edtresul2', 'edtresul26', 'edtresul27']);
    assert.deepEqual(notAsRead('60', '30', '35,2'), ['edtresul1']);
    // Explained up to the error, like the figures.
    const failed = core.explain('60', '0', '40');
    assert.equal(failed.error.errorClass, 'EZeroDivide');
    assert.equal(failed.explanations.length, order.indexOf('edtresul26'));
  });
});
