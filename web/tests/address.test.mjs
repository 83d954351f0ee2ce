// The tank in the address: an address with one opens with it calculated, in
// the decimal mark of the browser's language; "Calcular" writes it there
// without a new history entry; a reload keeps it; anything else in the
// fragment starts the page as always.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { boxTexts, exampleTank, launchBrowser, serveSite, typeInto } from './support.mjs';

let site;
before(async () => { site = await serveSite(); });
after(() => site?.close());

async function openAt(browser, hash) {
  const page = await browser.newPage();
  await page.setViewport({ width: 693, height: 560 });
  await page.goto(`${site.origin}/${hash}`);
  await page.waitForSelector('html[data-ready]');
  return page;
}

for (const [lang, mark] of [['pt_BR.UTF-8', ','], ['en_US.UTF-8', '.']]) {
  describe(`in ${lang}`, () => {
    let browser;
    before(async () => { browser = await launchBrowser({ lang }); });
    after(async () => browser?.close());

    test(`#80${mark}5x35${mark}2x45${mark}7 opens with the tank calculated`, async () => {
      const page = await openAt(browser, `#80${mark}5x35${mark}2x45${mark}7`);
      await page.waitForFunction(() => document.getElementById('edtresul1').value !== '');
      assert.deepEqual(await boxTexts(page), {
        edt1: `80${mark}5`, edt2: `35${mark}2`, edt3: `45${mark}7`, ...exampleTank('kTank80x35x45', mark),
      });
      await page.close();
    });
  });
}

describe('the address follows the tank', () => {
  let browser;
  before(async () => { browser = await launchBrowser(); });
  after(async () => browser?.close());

  test('"Calcular" writes the texts as typed, with no new history entry; a reload keeps them', async () => {
    const page = await openAt(browser, '');
    const entries = await page.evaluate(() => history.length);
    await typeInto(page, 'edt1', '60,5');
    await typeInto(page, 'edt2', ' 30');
    await typeInto(page, 'edt3', '40');
    await page.click('#btncalc');
    await page.waitForFunction(() => location.hash !== '');
    assert.equal(new URL(page.url()).hash, '#60,5x%2030x40');
    assert.equal(await page.evaluate(() => history.length), entries);
    await page.reload();
    await page.waitForFunction(() => document.getElementById('edtresul1').value !== '');
    assert.deepEqual(Object.values(await boxTexts(page)).slice(0, 3), ['60,5', ' 30', '40']);
    assert.equal(await page.$eval('#edtresul1', (e) => e.value), '72,6');
    // "Limpar" takes the tank out of the address too.
    await page.click('#btnlimpar');
    await page.waitForFunction(() => location.hash === '');
    assert.equal(new URL(page.url()).href, `${site.origin}/`);
    await page.close();
  });

  test('a fragment that is not three texts starts the page as always', async () => {
    for (const hash of ['#', '#60x30', '#sobre', '#60x30x40x50', '#60x%x40']) {
      const page = await openAt(browser, hash);
      const texts = await boxTexts(page);
      assert.deepEqual(Object.values(texts).filter((t) => t !== ''), [], hash);
      assert.equal(await page.evaluate(() => document.getElementById('ErrorBox').open), false, hash);
      assert.equal(await page.evaluate(() => document.activeElement.id), 'Button1', hash);
      await page.close();
    }
  });

  test('a text "Calcular" refuses gets its usual error box', async () => {
    const page = await openAt(browser, '#60xabcx40');
    await page.waitForSelector('#ErrorBox[open]');
    assert.equal(await page.$eval('#ErrorBoxText', (e) => e.textContent), "'abc' is not a valid floating point value.");
    await page.close();
  });
});
