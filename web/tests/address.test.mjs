// The tank in the address: an address with one opens with it calculated, in
// the decimal mark of the browser's language, whichever language made it;
// "Calcular" writes it there without a new history entry; a reload keeps
// it; the address, the screen and what is shared name the same tank; an
// address that names no tank the page can calculate starts it as always.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { boxTexts, exampleTank, launchBrowser, serveSite, typeInto } from './support.mjs';

let site;
before(async () => { site = await serveSite(); });
after(() => site?.close());

async function openAt(browser, hash, viewport = { width: 693, height: 560 }) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  await page.goto(`${site.origin}/${hash}`);
  await page.waitForSelector('html[data-ready]');
  return page;
}

// The address is written a frame and a task after the figures: one more
// frame and task, and it is there.
const addressWritten = (page) => page.evaluate(() =>
  new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));

const noFigures = async (page) => {
  const texts = await boxTexts(page);
  return Object.values(texts).every((t) => t === '') &&
    await page.$eval('#btncompartilhar', (b) => b.disabled) &&
    await page.evaluate(() => !document.getElementById('ErrorBox').open && location.hash === '');
};

const languages = [['pt_BR.UTF-8', ','], ['en_US.UTF-8', '.']];
// A link made in either language, as the page writes it now (#80.5x...) and
// as it wrote it before, with the sender's mark: the same tank in each.
const kLinks = ['#80.5x35.2x45.7', '#80,5x35,2x45,7'];

for (const [lang, mark] of languages) {
  describe(`in ${lang}`, () => {
    let browser;
    before(async () => { browser = await launchBrowser({ lang }); });
    after(async () => browser?.close());

    for (const link of kLinks) {
      test(`${link} opens with the tank calculated in the ${mark} mark`, async () => {
        const page = await openAt(browser, link);
        await page.waitForFunction(() => document.getElementById('edtresul1').value !== '');
        assert.deepEqual(await boxTexts(page), {
          edt1: `80${mark}5`, edt2: `35${mark}2`, edt3: `45${mark}7`, ...exampleTank('kTank80x35x45', mark),
        });
        await addressWritten(page);
        assert.equal(new URL(page.url()).hash, '#80.5x35.2x45.7');
        await page.close();
      });
    }

    test('the link "Calcular" writes opens the same tank in the other language', async () => {
      const page = await openAt(browser, '');
      await typeInto(page, 'edt1', `80${mark}5`);
      await typeInto(page, 'edt2', `35${mark}2`);
      await typeInto(page, 'edt3', '45,7'.replace(',', mark));
      await page.click('#btncalc');
      await page.waitForFunction(() => location.hash !== '');
      const link = new URL(page.url()).hash;
      await page.close();
      const [otherLang, otherMark] = languages.find(([l]) => l !== lang);
      const other = await launchBrowser({ lang: otherLang });
      const opened = await openAt(other, link);
      await opened.waitForFunction(() => document.getElementById('edtresul1').value !== '');
      assert.deepEqual(await boxTexts(opened), {
        edt1: `80${otherMark}5`, edt2: `35${otherMark}2`, edt3: `45${otherMark}7`,
        ...exampleTank('kTank80x35x45', otherMark),
      });
      await other.close();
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
    assert.equal(new URL(page.url()).hash, '#60.5x%2030x40');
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

  test('an address whose tank cannot be calculated starts the page as always', async () => {
    for (const hash of ['#60xabcx40', '#60x0x40', '#1e99x1x1']) {
      const page = await openAt(browser, hash);
      await addressWritten(page);
      assert.ok(await noFigures(page), hash);
      assert.equal(await page.evaluate(() => document.activeElement.id), 'Button1', hash);
      await page.close();
    }
  });

  test('a failed "Calcular" takes the tank out of the address', async () => {
    const page = await openAt(browser, '#60x30x40');
    await page.waitForFunction(() => location.hash === '#60x30x40' && document.getElementById('edtresul1').value);
    await typeInto(page, 'edt1', 'abc');
    await page.click('#btncalc');
    await page.waitForSelector('#ErrorBox[open]');
    await addressWritten(page);
    assert.equal(new URL(page.url()).hash, '');
    // A reload opens the page as always, not into the error box.
    await page.reload();
    await page.waitForSelector('html[data-ready]');
    assert.ok(await noFigures(page));
    await page.close();
  });

  test('the tank of an address changed while the page is open: calculated, or none', async () => {
    const page = await openAt(browser, '#60x30x40', { width: 390, height: 844, isMobile: true, hasTouch: true });
    await page.waitForFunction(() => document.getElementById('edtresul1').value === '72');
    await page.evaluate(() => { location.hash = '#80,5x35,2x45,7'; });
    await page.waitForFunction(() => document.getElementById('edtresul1').value !== '72');
    assert.deepEqual(await boxTexts(page), {
      edt1: '80,5', edt2: '35,2', edt3: '45,7', ...exampleTank('kTank80x35x45', ','),
    });
    // An address that names no tank, or one that fails: the page as it opens.
    for (const hash of ['#1x1x1x1', '#abcx30x40', '#']) {
      await page.evaluate(() => { location.hash = '#60x30x40'; });
      await page.waitForFunction(() => document.getElementById('edtresul1').value === '72');
      await page.evaluate((h) => { location.hash = h; }, hash);
      await page.waitForFunction(() => document.getElementById('edtresul1').value === '');
      await addressWritten(page);
      assert.ok(await noFigures(page), hash);
    }
    await page.close();
  });
});
