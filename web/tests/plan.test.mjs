// The plan a keeper keeps: printed on one page with every figure whole,
// shared or copied as lagoral-calc's lines (a line per figure, for a chat),
// and each figure
// opened to the rule it comes from, worked with the tank's own numbers.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { test } from 'node:test';
import { readFileSync } from 'node:fs';
import { outputDir, siteAndBrowser, siteDir, sourceDir } from './support.mjs';

const session = siteAndBrowser();
const lagoralCalc = process.env.LAGORAL_CALC ?? path.join(sourceDir, 'build/cli/lagoral-calc');

async function openTank(viewport, hash) {
  const context = await session.browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ height: 844, ...viewport });
  await page.goto(`${session.site.origin}/${hash}`);
  await page.waitForSelector('html[data-ready]');
  await page.waitForFunction(() => document.getElementById('edtresul27').value !== '');
  return { context, page };
}
const phone = { width: 390, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };

// A tap on a result row's words, which opens the row to its rule; done once
// the page has handled the row's toggle (an event of its own, after the
// tap): the page's listener came first, so it has run when this one runs.
async function openRow(page, name) {
  const at = await page.$eval(`details[data-result=${name}]`, (d) => {
    window.rowsToggled ??= new Set();
    d.addEventListener('toggle', () => window.rowsToggled.add(d.dataset.result), { once: true });
    const row = d.closest('.r');
    row.scrollIntoView({ block: 'center' });
    const r = row.getBoundingClientRect();
    return { x: r.left + 4, y: r.top + 12 };
  });
  await page.mouse.click(at.x, at.y);
  await page.waitForFunction((n) => window.rowsToggled.has(n), {}, name);
}

test('printed: one A4 page, black on white, every figure whole, no commands', async () => {
  for (const viewport of [phone, { width: 1280 }]) {
    const { context, page } = await openTank(viewport, '#80,5x35,2x45,7');
    // Laid out as on the paper: A4's width inside its margins, at 96 dpi.
    await page.setViewport({ height: 844, ...viewport, width: Math.round(((210 - 24) / 25.4) * 96) });
    await page.emulateMediaType('print');
    const seen = await page.evaluate(() => ({
      cut: [...document.querySelectorAll('#Form1 input')].filter((e) => e.scrollWidth > e.clientWidth || !e.checkVisibility()).map((e) => e.id),
      buttons: [...document.querySelectorAll('button')].filter((b) => b.checkVisibility()).map((b) => b.id),
      // Left out: commands, sharing, the rules, the notes and the pictures.
      left: [...document.querySelectorAll('#Form1 .btn, #Compartilhar, details.hw, .n, .i, #Button1')]
        .filter((e) => e.checkVisibility()).map((e) => e.id || e.className),
      headings: [...document.querySelectorAll('#Form1 .h')].filter((e) => e.checkVisibility()).map((e) => e.textContent.trim()),
      table: document.querySelector('.gt [role=cell]').checkVisibility(),
      colours: [...new Set([...document.querySelectorAll('#Form1 input, #Form1 .l')].filter((e) => e.checkVisibility())
        .map((e) => `${getComputedStyle(e).color} on ${getComputedStyle(e).backgroundColor}`))],
    }));
    assert.deepEqual(seen.cut, []);
    assert.deepEqual(seen.buttons, []);
    assert.deepEqual(seen.left, []);
    // The turtles' figures under their own heading, not the aquarium's.
    assert.ok(seen.headings.some((h) => h.startsWith('Medidas para Tartarugas')), seen.headings.join(' | '));
    assert.ok(seen.table, 'the glass table is printed');
    assert.deepEqual(seen.colours, ['rgb(0, 0, 0) on rgb(255, 255, 255)']);
    const pdf = await page.pdf({ format: 'A4', printBackground: true });
    const pages = (Buffer.from(pdf).toString('latin1').match(/\/Type\s*\/Page[^s]/g) ?? []).length;
    assert.equal(pages, 1, `${viewport.width}: ${pages} pages`);
    if (viewport.width === 390) {
      await page.screenshot({ path: path.join(outputDir, 'page-print.png'), fullPage: true });
    }
    await context.close();
  }
});

test('"Compartilhar" copies lagoral-calc\'s lines and the address, and says so', async () => {
  const { context, page } = await openTank(phone, '#60x30x40');
  await context.overridePermissions(session.site.origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  assert.equal(await page.evaluate(() => typeof navigator.share), 'undefined', 'no share sheet here: the clipboard');
  await page.click('#btncompartilhar');
  await page.waitForFunction(() => document.getElementById('CompartilharAviso').textContent);
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  const lines = execFileSync(lagoralCalc, ['--lines', '--decimal-mark', ',', '60', '30', '40'], { encoding: 'utf8' });
  assert.equal(copied, `${lines}\n${session.site.origin}/#60x30x40\n`);
  // A line per figure, each its words, the figure and its unit: nothing
  // that only a fixed-width face would line up.
  assert.match(copied, /^Aquário 60 × 30 × 40 cm\n\nDimensões, volume e superfície do aquário\nVolume: 72 litros\n/);
  assert.doesNotMatch(copied, /  /);
  assert.equal(await page.$eval('#CompartilharAviso', (e) => [e.getAttribute('role'), e.checkVisibility()].join()), 'status,true');
  // Nothing to share once emptied.
  await page.click('#btnlimpar');
  assert.equal(await page.$eval('#btncompartilhar', (b) => b.disabled), true);
  await context.close();
});

test('"Compartilhar" hands the lines, a title naming the tank and the address to the share sheet', async () => {
  const context = await session.browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument(() => {
    navigator.share = async (data) => { window.shared = data; };
  });
  await page.setViewport({ height: 844, ...phone });
  await page.goto(`${session.site.origin}/#60x30x40`);
  await page.waitForFunction(() => document.getElementById('edtresul27').value !== '');
  // Whatever the address says now, or the boxes hold before the next
  // "Calcular": the figures on the screen, with the address that brings them back.
  await page.evaluate(() => {
    history.replaceState(null, '', '#1x1x1x1');
    document.getElementById('edt1').value = '99';
  });
  await page.click('#btncompartilhar');
  await page.waitForFunction(() => window.shared);
  const shared = await page.evaluate(() => window.shared);
  assert.equal(shared.url, `${session.site.origin}/#60x30x40`);
  assert.equal(shared.title, 'Aquário 60 × 30 × 40 cm');
  assert.match(shared.text, /^Aquário 60 × 30 × 40 cm\n/);
  await context.close();
});

test('after a failed "Calcular" there is nothing to share', async () => {
  for (const [length, shownBefore] of [['abc', 0], ['60', 22]]) {
    const { context, page } = await openTank(phone, '#60x30x40');
    await page.evaluate((l) => {
      document.getElementById('edt1').value = l;
      document.getElementById('edt2').value = '0';
      document.getElementById('btncalc').click();
    }, length);
    await page.waitForSelector('#ErrorBox[open]');
    assert.equal(await page.$eval('#btncompartilhar', (b) => b.disabled), true, length);
    // Part of the figures may be new, part old: none of them is shared.
    const written = await page.$$eval('#Form1 input', (all) => all.filter((e) => e.id.startsWith('edtresul') && e.value === '0').length);
    assert.equal(written, shownBefore, length);
    await context.close();
  }
});

test('one run of the core for a tank: its figures, every rule and the shared text', async () => {
  const context = await session.browser.createBrowserContext();
  const page = await context.newPage();
  // Each run of the core, by the sizes of the three texts it is given. The
  // build may give the module's exports short names: its loader says which.
  const loader = readFileSync(path.join(siteDir, 'lagoral_core_module.mjs'), 'utf8');
  const runExport = /Module\["_lagoral_run"\]=Module\["asm"\]\["(\w+)"\]/.exec(loader)?.[1] ??
    /_lagoral_run=wasmExports\["(\w+)"\]/.exec(loader)?.[1] ?? 'lagoral_run';
  await page.evaluateOnNewDocument((runName) => {
    window.runs = [];
    const counted = (result) => {
      const instance = result.instance ?? result;
      const exports = { ...instance.exports };
      const run = exports[runName];
      exports[runName] = (...sizes) => { window.runs.push(sizes.slice(0, 3).join()); return run(...sizes); };
      const wrapped = { exports };
      return result.instance ? { module: result.module, instance: wrapped } : wrapped;
    };
    for (const name of ['instantiateStreaming', 'instantiate']) {
      const original = WebAssembly[name];
      WebAssembly[name] = async (...args) => counted(await original.apply(WebAssembly, args));
    }
    navigator.share = async (data) => { window.shared = data; };
  }, runExport);
  await page.setViewport({ height: 844, ...phone });
  await page.goto(`${session.site.origin}/#80,5x35,2x45,7`);
  await page.waitForFunction(() => document.getElementById('edtresul27').value !== '');
  for (const name of await page.$$eval('details.hw', (all) => all.map((d) => d.dataset.result)))
    await openRow(page, name);
  await page.click('#btncompartilhar');
  await page.waitForFunction(() => window.shared);
  // Every rule's steps and the shared text are there, from that one run.
  assert.equal(await page.$$eval('details.hw .step', (all) => all.length > 28), true);
  assert.match((await page.evaluate(() => window.shared)).text, /^Aquário 80,5 × 35,2 × 45,7 cm\n/);
  assert.deepEqual(await page.evaluate(() => window.runs.filter((sizes) => sizes === '4,4,4')), ['4,4,4']);
  await context.close();
});

test('once, under the steps opened: why 35,2 shows as 35,2000000000116', async () => {
  const noteIn = (page) => page.evaluate(() => {
    const note = document.getElementById('NotaContas');
    return note.checkVisibility() ? note.closest('details')?.dataset.result ?? 'elsewhere' : null;
  });
  {
    const { context, page } = await openTank(phone, '#80,5x35,2x45,7');
    await openRow(page, 'edtresul5');  // volume × 5: no dimension in its steps
    assert.equal(await noteIn(page), null);
    await openRow(page, 'edtresul1');  // 80,5 × 35,2000000000116 × ...
    assert.equal(await noteIn(page), 'edtresul1');
    assert.match(await page.$eval('#NotaContas', (e) => e.textContent),
      /Por isso 35,2 aparece como 35,2000000000116: a diferença é de\s+menos de um milionésimo de milímetro/);
    assert.ok((await page.$eval('details[data-result=edtresul1] .steps', (e) => e.textContent)).includes('35,2000000000116'));
    await openRow(page, 'edtresul27');  // largura ÷ comprimento: the note goes with it
    assert.equal(await noteIn(page), 'edtresul27');
    await context.close();
  }
  // Dimensions stored as typed: nothing to say.
  const { context, page } = await openTank(phone, '#60x30x40');
  await openRow(page, 'edtresul1');
  assert.equal(await noteIn(page), null);
  await context.close();
});

test('every result row opens to its rule, worked with the tank\'s numbers', async () => {
  const { context, page } = await openTank(phone, '#60x30x40');
  const rows = await page.$$eval('details.hw', (all) => all.map((d) => d.dataset.result));
  assert.equal(rows.length, 28);
  for (const name of rows) await openRow(page, name);
  const opened = await page.evaluate(() => [...document.querySelectorAll('details.hw')].map((d) => ({
    name: d.dataset.result,
    figure: document.getElementById(d.dataset.result).value,
    open: d.open,
    lines: [...d.querySelectorAll('p')].filter((p) => !p.hidden).map((p) => p.textContent),
    steps: [...d.querySelectorAll('.step')].map((s) => s.textContent),
  })));
  for (const row of opened) {
    assert.ok(row.open, row.name);
    assert.match(row.lines[0], /^Regra: \S/, row.name);
    assert.match(row.lines[1], /^Fórmula: \S/, row.name);
    // The last step ends on the figure in the box.
    assert.ok(row.steps.at(-1).endsWith(row.figure), `${row.name}: ${row.steps.at(-1)} / ${row.figure}`);
  }
  const filter = opened.find((r) => r.name === 'edtresul5');
  assert.deepEqual(filter.steps, ['72 × 5 = 360']);
  const catfish = opened.find((r) => r.name === 'edtresul20');
  assert.equal(catfish.lines.at(-1), 'Na prática: 1 (arredondado para baixo)');
  await page.screenshot({ path: path.join(outputDir, 'page-rule-opened.png'), clip: await page.$eval('#Panel4', (e) => {
    const r = e.getBoundingClientRect();
    return { x: 0, y: r.top + scrollY, width: innerWidth, height: r.height };
  }) });
  // A new tank: the open rows follow it.
  await page.evaluate(() => { document.getElementById('edt1').value = '80,5'; document.getElementById('btncalc').click(); });
  assert.deepEqual(await page.$eval('details[data-result=edtresul1] .step:last-child', (s) => s.textContent), '96600 ÷ 1000 = 96,6');
  await context.close();
});
