// What keeps the page's start light on a phone, held as facts rather than
// times (the times are bench/web_page.mjs's): pictures a browser expects, no
// restyle of the whole page from the script where the window is not shown,
// and the browser's number format not started before the page is ready.

import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { siteAndBrowser, siteDir } from './support.mjs';

const session = siteAndBrowser();

const phone = { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 };

// Records, before any script of the page runs, whether the number format was
// asked for its parts before the page said it was ready.
async function open(viewport, hash = '') {
  const page = await session.browser.newPage();
  await page.setViewport(viewport);
  await page.evaluateOnNewDocument(() => {
    window.numberFormatBeforeReady = 0;
    const parts = Intl.NumberFormat.prototype.formatToParts;
    Intl.NumberFormat.prototype.formatToParts = function formatToParts(...args) {
      if (!('ready' in document.documentElement.dataset)) window.numberFormatBeforeReady += 1;
      return parts.apply(this, args);
    };
  });
  await page.goto(`${session.site.origin}/${hash}`);
  await page.waitForSelector('html[data-ready]');
  return page;
}

const adoptedRules = (page) => page.evaluate(() =>
  document.adoptedStyleSheets.flatMap((sheet) => [...sheet.cssRules].map((rule) => rule.cssText)));

test('the pictures are PNG files: no bitmap in the site or the page', () => {
  assert.deepEqual(readdirSync(siteDir).filter((f) => f.endsWith('.bmp')), []);
  const page = readFileSync(path.join(siteDir, 'index.html'), 'utf8');
  // The window's pictures (Image1, Image2); the error box's icon is a drawing.
  const pictures = [...page.matchAll(/class="c i"><img src="([^"]+)"/g)].map((m) => m[1]);
  assert.deepEqual(pictures.sort(), ['plants.png', 'turtle.png']);
  for (const picture of pictures) {
    assert.deepEqual([...readFileSync(path.join(siteDir, picture)).subarray(0, 8)],
      [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a], picture);
  }
});

test('on a phone the script adds no style to the page; the window gets its screen pixel', async () => {
  const page = await open(phone);
  assert.deepEqual(await adoptedRules(page), []);
  // Wide enough for the window, with a mouse (puppeteer opens the page
  // again): the window's place follows the screen pixel.
  await page.setViewport({ width: 1000, height: 800, deviceScaleFactor: 1.25 });
  await page.waitForFunction(() => document.adoptedStyleSheets.length > 0);
  assert.deepEqual(await adoptedRules(page), [':root { --device-pixel: 0.8px; }']);
  await page.close();
});

test('the number format starts once the page is ready, unless the address names a tank', async () => {
  const plain = await open(phone);
  assert.equal(await plain.evaluate(() => window.numberFormatBeforeReady), 0);
  await plain.close();
  // A tank in the address is read in the browser's mark before it is shown.
  const withTank = await open(phone, '#60x30x40');
  assert.equal(await withTank.evaluate(() => window.numberFormatBeforeReady), 1);
  assert.equal(await withTank.$eval('#edtresul1', (e) => e.value), '72');
  await withTank.close();
});
