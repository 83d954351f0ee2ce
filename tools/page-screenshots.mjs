// Takes the pictures of the page that the install dialog shows, from the
// built site, with a tank calculated: a phone (narrow) and a desktop (wide).
//
//   node tools/page-screenshots.mjs [SITE_DIR]    (default build-web/site)
//
// Writes resources/screenshot-narrow.png and resources/screenshot-wide.png;
// run it again after a change of the page's look, and commit the pictures.
// Needs web/node_modules (cd web && npm ci).

import path from 'node:path';
import { fileURLToPath } from 'node:url';

const sourceDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
process.env.LAGORAL_SITE = path.resolve(process.argv[2] ?? path.join(sourceDir, 'build-web/site'));
const { launchBrowser, serveSite } = await import(path.join(sourceDir, 'web/tests/support.mjs'));

const kShots = [
  { file: 'screenshot-narrow.png', viewport: { width: 390, height: 844, isMobile: true, hasTouch: true } },
  { file: 'screenshot-wide.png', viewport: { width: 1280, height: 800 } },
];

const site = await serveSite();
const browser = await launchBrowser();
try {
  for (const { file, viewport } of kShots) {
    const page = await browser.newPage();
    await page.setViewport({ deviceScaleFactor: 1, ...viewport });
    await page.goto(`${site.origin}/`);
    await page.waitForSelector('html[data-ready]');
    await page.evaluate(() => document.fonts.ready);
    for (const [name, text] of [['edt1', '60'], ['edt2', '30'], ['edt3', '40']]) {
      await page.click(`#${name}`);
      await page.keyboard.type(text);
    }
    await page.click('#btncalc');
    await page.waitForFunction(() => document.getElementById('edtresul1').value !== '');
    await page.evaluate(() => { document.activeElement.blur(); scrollTo(0, 0); });
    await page.screenshot({ path: path.join(sourceDir, 'resources', file) });
    console.log(`resources/${file}`);
    await page.close();
  }
} finally {
  await browser.close();
  site.close();
}
