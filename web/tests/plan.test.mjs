// The plan a keeper keeps: printed on one page with every figure whole,
// shared or copied as lagoral-calc's table of the figures, and each figure
// opened to the rule it comes from, worked with the tank's own numbers.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { test } from 'node:test';
import { outputDir, siteAndBrowser, sourceDir } from './support.mjs';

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

test('printed: one A4 page, black on white, every figure whole, no commands', async () => {
  for (const viewport of [phone, { width: 1280 }]) {
    const { context, page } = await openTank(viewport, '#80,5x35,2x45,7');
    // Laid out as on the paper: A4's width inside its margins, at 96 dpi.
    await page.setViewport({ height: 844, ...viewport, width: Math.round(((210 - 24) / 25.4) * 96) });
    await page.emulateMediaType('print');
    const seen = await page.evaluate(() => ({
      cut: [...document.querySelectorAll('#Form1 input')].filter((e) => e.scrollWidth > e.clientWidth || !e.checkVisibility()).map((e) => e.id),
      buttons: [...document.querySelectorAll('button')].filter((b) => b.checkVisibility()).map((b) => b.id),
      table: document.querySelector('.gt [role=cell]').checkVisibility(),
      colours: [...new Set([...document.querySelectorAll('#Form1 input, #Form1 .l')].filter((e) => e.checkVisibility())
        .map((e) => `${getComputedStyle(e).color} on ${getComputedStyle(e).backgroundColor}`))],
    }));
    assert.deepEqual(seen.cut, []);
    assert.deepEqual(seen.buttons, []);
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

test('"Compartilhar" copies lagoral-calc\'s table and the address, and says so', async () => {
  const { context, page } = await openTank(phone, '#60x30x40');
  await context.overridePermissions(session.site.origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  assert.equal(await page.evaluate(() => typeof navigator.share), 'undefined', 'no share sheet here: the clipboard');
  await page.click('#btncompartilhar');
  await page.waitForFunction(() => document.getElementById('CompartilharAviso').textContent);
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  const table = execFileSync(lagoralCalc, ['--decimal-mark', ',', '60', '30', '40'], { encoding: 'utf8' });
  assert.equal(copied, `${table}\n${session.site.origin}/#60x30x40\n`);
  assert.equal(await page.$eval('#CompartilharAviso', (e) => [e.getAttribute('role'), e.checkVisibility()].join()), 'status,true');
  // Nothing to share once emptied.
  await page.click('#btnlimpar');
  assert.equal(await page.$eval('#btncompartilhar', (b) => b.disabled), true);
  await context.close();
});

test('"Compartilhar" hands the table and the address to the system\'s share sheet', async () => {
  const context = await session.browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument(() => {
    navigator.share = async (data) => { window.shared = data; };
  });
  await page.setViewport({ height: 844, ...phone });
  await page.goto(`${session.site.origin}/#60x30x40`);
  await page.waitForFunction(() => document.getElementById('edtresul27').value !== '');
  await page.click('#btncompartilhar');
  await page.waitForFunction(() => window.shared);
  const shared = await page.evaluate(() => window.shared);
  assert.equal(shared.url, `${session.site.origin}/#60x30x40`);
  assert.match(shared.text, /^Aquário: 60 × 30 × 40 cm/);
  await context.close();
});

test('every result row opens to its rule, worked with the tank\'s numbers', async () => {
  const { context, page } = await openTank(phone, '#60x30x40');
  const rows = await page.$$eval('details.hw', (all) => all.map((d) => d.dataset.result));
  assert.equal(rows.length, 28);
  for (const name of rows) await page.click(`details[data-result=${name}] > summary`);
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
