// The window's small behaviours, which a keeper notices only when they are
// missing: a box entered by the keyboard shows its text selected, the focus
// goes back where it was when the error box closes, a long figure shows from
// its first digit, and "Calcular" pressed before the page is ready is kept.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { openWindow, siteAndBrowser, siteDir, typeInto } from './support.mjs';

const session = siteAndBrowser();

const focusAndSelection = (page) => page.evaluate(() => {
  const e = document.activeElement;
  return [e.id, e.selectionStart, e.selectionEnd];
});

test('a box entered by the keyboard shows its whole text selected; by the mouse, the caret', async () => {
  const page = await openWindow(session.browser, session.site.origin);
  await typeInto(page, 'edt2', '30,5');
  await typeInto(page, 'edt1', '60,25');
  await page.keyboard.press('Tab');
  assert.deepEqual(await focusAndSelection(page), ['edt2', 0, 4]);
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  assert.deepEqual(await focusAndSelection(page), ['edt1', 0, 5]);
  // A click puts the caret where it points, as on the desktop.
  const r = await page.$eval('#edt2', (e) => { const b = e.getBoundingClientRect(); return [b.right - 3, b.top + b.height / 2]; });
  await page.mouse.click(r[0], r[1]);
  assert.deepEqual(await focusAndSelection(page), ['edt2', 4, 4]);
  await page.close();
});

test('the focus goes back where it was when the error box closes', async () => {
  const page = await openWindow(session.browser, session.site.origin);
  for (const close of ['Escape', 'Enter']) {
    await typeInto(page, 'edt1', 'x');
    await typeInto(page, 'edt3', '40');
    // "Calcular" pressed where pressing does not move the focus (a tap in
    // some browsers, a screen reader's activation).
    await page.evaluate(() => document.getElementById('btncalc').click());
    await page.waitForSelector('#ErrorBox[open]');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'ErrorBoxOK');
    await page.keyboard.press(close);
    // Back in the box, its text selected, as a box entered without the mouse.
    assert.deepEqual(await focusAndSelection(page), ['edt3', 0, 2], close);
  }
  await page.close();
});

test('a long figure shows from its first digit after a shorter one', async () => {
  const page = await openWindow(session.browser, session.site.origin);
  const calculate = async (length, width, height) => {
    await typeInto(page, 'edt1', length);
    await typeInto(page, 'edt2', width);
    await typeInto(page, 'edt3', height);
  };
  const scrolledBoxes = () => page.evaluate(() => [...document.querySelectorAll('input[id^=edtresul]')]
    .filter((e) => e.scrollLeft !== 0).map((e) => e.id));
  await calculate('80,5', '35,2', '45,7');
  await page.click('#btncalc');
  // The keeper reads the end of one figure with the keyboard and scrolls
  // another sideways without entering it; then "Calcular" is pressed where
  // pressing does not move the focus (a screen reader's activation), so
  // that the box read stays the focused one.
  await page.click('#edtresul5');
  await page.keyboard.press('End');
  await page.$eval('#edtresul6', (e) => { e.scrollLeft = e.scrollWidth; });
  assert.deepEqual(await scrolledBoxes(), ['edtresul5', 'edtresul6']);
  await calculate('80,25', '35,75', '45,5');
  await page.$eval('#edtresul5', (e) => e.focus());
  await page.keyboard.press('End');
  await page.evaluate(() => document.getElementById('btncalc').click());
  assert.equal(await page.evaluate(() => document.activeElement.id), 'edtresul5');
  assert.deepEqual(await scrolledBoxes(), []);
  await page.close();
});

test('"Calcular" pressed before the core is ready runs once it is', async () => {
  // A context of its own: no service worker of the other tests answers.
  const context = await session.browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 693, height: 560 });
  // The core's bytes held back until the keeper has pressed "Calcular".
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  await page.setRequestInterception(true);
  page.on('request', async (request) => {
    if (!request.url().endsWith('.wasm')) return request.continue();
    await held;
    request.respond({ status: 200, contentType: 'application/wasm',
      body: readFileSync(path.join(siteDir, 'lagoral_core_module.wasm')) });
  });
  await page.goto(`${session.site.origin}/`, { waitUntil: 'domcontentloaded' });
  // The page's script has bound the commands; the core is still held.
  await page.waitForFunction(() => performance.getEntriesByName('lagoral-commands').length);
  await page.evaluate(() => {
    for (const [name, text] of [['edt1', '60,5'], ['edt2', '30'], ['edt3', '40']]) document.getElementById(name).value = text;
  });
  await page.click('#btncalc');
  assert.equal(await page.evaluate(() => document.documentElement.dataset.ready), undefined);
  release();
  await page.waitForSelector('html[data-ready]');
  // Read with the browser's decimal mark, which the page had not yet read.
  assert.equal(await page.$eval('#edtresul1', (e) => e.value), '72,6');
  await context.close();
});
