// "Calcular" and "Limpar" as on the desktop: both example tanks in the
// decimal mark of the browser's language, an error of every class in the
// error box, and what screen readers are told.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { boxTexts, exampleTank, launchBrowser, openWindow, serveSite, typeInto } from './support.mjs';

let site;
before(async () => { site = await serveSite(); });
after(() => site?.close());

async function calculate(page, length, width, height) {
  await typeInto(page, 'edt1', length);
  await typeInto(page, 'edt2', width);
  await typeInto(page, 'edt3', height);
  await page.click('#btncalc');
}

const errorBox = (page) => page.evaluate(() => {
  const box = document.getElementById('ErrorBox');
  return box.open ? {
    caption: document.getElementById('ErrorBoxCaption').textContent,
    text: document.getElementById('ErrorBoxText').textContent,
    icon: box.querySelector('img').getAttribute('src'),
    modal: box.matches(':modal'),
    focused: document.activeElement.id,
  } : null;
});

// The browser's language gives the decimal mark, as the system's settings do on the desktop.
for (const [lang, locale, mark] of [['pt_BR.UTF-8', 'pt-BR', ','], ['en_US.UTF-8', 'en-US', '.']]) {
  describe(`in ${locale}`, () => {
    let browser;
    before(async () => { browser = await launchBrowser({ lang }); });
    after(async () => browser?.close());

    test(`both example tanks, written with "${mark}"`, async () => {
      const page = await openWindow(browser, site.origin);
      assert.equal(await page.evaluate(() => navigator.language), locale);
      await calculate(page, '60', '30', '40');
      assert.deepEqual(await boxTexts(page), {
        edt1: '60', edt2: '30', edt3: '40', ...exampleTank('kTank60x30x40', mark),
      });
      await calculate(page, `80${mark}5`, `35${mark}2`, `45${mark}7`);
      assert.deepEqual(await boxTexts(page), {
        edt1: `80${mark}5`, edt2: `35${mark}2`, edt3: `45${mark}7`, ...exampleTank('kTank80x35x45', mark),
      });
      await page.close();
    });
  });
}

test('a change of the browser\'s language applies from the next "Calcular"', async () => {
  const browser = await launchBrowser({ lang: 'pt_BR.UTF-8' });
  const page = await openWindow(browser, site.origin);
  const client = await page.createCDPSession();
  await client.send('Emulation.setLocaleOverride', { locale: 'en-US' });
  await page.evaluate(() => window.dispatchEvent(new Event('languagechange')));
  await calculate(page, '80.5', '35.2', '45.7');
  assert.equal(await page.$eval('#edtresul1', (e) => e.value), exampleTank('kTank80x35x45', '.').edtresul1);
  await browser.close();
});

describe('errors and "Limpar"', () => {
  let browser, page;
  before(async () => {
    browser = await launchBrowser();
    page = await openWindow(browser, site.origin);
  });
  after(async () => browser?.close());

  test('an error of every class: the message and a period in the modal box, earlier boxes kept', async () => {
    const cases = [
      ['', '', '', "'' is not a valid floating point value.", 0],
      ['abc', '30', '40', "'abc' is not a valid floating point value.", 0],
      ['1e39', '30', '40', 'Floating point overflow.', 0],
      ['60', '0', '40', 'Floating point division by zero.', 22],
      ['0', '0', '0', 'Invalid floating point operation.', 22],
    ];
    for (const [length, width, height, message, written] of cases) {
      await page.click('#btnlimpar');
      await typeInto(page, 'edtresul28', 'typed');
      await calculate(page, length, width, height);
      await page.waitForSelector('#ErrorBox[open]');
      assert.deepEqual(await errorBox(page),
        { caption: 'Lagoral', text: message, icon: 'stop.svg', modal: true, focused: 'ErrorBoxOK' }, message);
      const texts = await boxTexts(page);
      const results = Object.keys(texts).filter((n) => n.startsWith('edtresul'));
      assert.equal(results.filter((n) => texts[n] !== '' && n !== 'edtresul28').length, written, message);
      assert.equal(texts.edtresul28, 'typed', 'a box after the error keeps its text');
      // Escape, or Enter on OK, closes it; the focus goes back to "Calcular".
      await page.keyboard.press(written ? 'Enter' : 'Escape');
      assert.equal(await errorBox(page), null);
      assert.equal(await page.evaluate(() => document.activeElement.id), 'btncalc');
    }
  });

  test('"Limpar" empties all 31 boxes and puts the focus in the length box', async () => {
    await calculate(page, '60', '30', '40');
    await typeInto(page, 'edtresul5', 'typed');
    await page.click('#btnlimpar');
    const texts = await boxTexts(page);
    assert.equal(Object.keys(texts).length, 31);
    assert.deepEqual(Object.values(texts).filter((text) => text !== ''), []);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'edt1');
  });

  test('screen readers are told when a command is done', async () => {
    const notice = () => page.waitForFunction(() =>
      document.getElementById('ScreenReaderNotice').textContent).then((h) => h.jsonValue());
    await calculate(page, '60', '30', '40');
    assert.equal(await notice(), 'Resultados calculados. Volume: 72 litros.');
    await page.click('#btnlimpar');
    assert.equal(await notice(), 'Caixas esvaziadas. Digite o comprimento do aquário.');
    assert.equal(await page.$eval('#ScreenReaderNotice', (e) => e.getAttribute('role')), 'status');
    // A failed run: told once its error box is closed, as the windows tell it.
    await calculate(page, '60', 'abc', '40');
    await page.waitForSelector('#ErrorBox[open]');
    assert.equal(await page.$eval('#ScreenReaderNotice', (e) => e.textContent), '');
    await page.keyboard.press('Escape');
    assert.equal(await notice(),
      'Cálculo interrompido pelo erro. As caixas que ele não alcançou mantêm os valores anteriores.');
    // Chromium's accessibility tree has the notice as a live status.
    const tree = await page.accessibility.snapshot({ root: await page.$('#ScreenReaderNotice'), interestingOnly: false });
    assert.equal(tree.role, 'status');
  });
});
