// Outside the window's frame, on a desktop: the figures whole with their
// rules (the reading layout on demand), sharing and printing them; reached
// by the keyboard and by screen readers although the window's Tab goes
// round inside the window, and never over the window.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { test } from 'node:test';
import { outputDir, siteAndBrowser, sourceDir, tabOrder } from './support.mjs';

const session = siteAndBrowser();
const lagoralCalc = process.env.LAGORAL_CALC ?? path.join(sourceDir, 'build/cli/lagoral-calc');

// A desktop page; with a tank in the address, once its figures are shown.
async function open({ width = 1280, height = 800, hash = '' } = {}) {
  const context = await session.browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument(() => {
    // What "Imprimir" asks of the browser, counted: headless has no dialog.
    window.printed = 0;
    window.print = () => { window.printed += 1; };
  });
  await page.setViewport({ width, height });
  await page.goto(`${session.site.origin}/${hash}`);
  await page.waitForSelector('html[data-ready]');
  await page.evaluate(() => document.fonts.ready);
  if (hash) await page.waitForFunction(() => document.getElementById('edtresul27').value !== '');
  return { context, page };
}

const rectangle = (page, id) => page.$eval(`#${id}`, (e) => {
  const r = e.getBoundingClientRect();
  return { left: r.left + scrollX, top: r.top + scrollY, right: r.right + scrollX, bottom: r.bottom + scrollY };
});
const focused = (page) => page.evaluate(() => document.activeElement?.id ?? '');
const listShown = (page) => page.$eval('#Form1', (e) => getComputedStyle(e).display === 'flex');
const shown = (page, id) => page.$eval(`#${id}`, (e) => e.checkVisibility() && !e.disabled);

// The focus where the browser's address bar leaves it: the next Tab goes to
// the page's first stop.
const focusDocumentStart = (page) => page.evaluate(() => {
  document.body.tabIndex = -1;
  document.body.focus();
  document.body.removeAttribute('tabindex');
});

for (const [width, height] of [[1279, 800], [1280, 800], [1366, 657], [1920, 969], [1280, 721], [693, 560]]) {
  test(`${width}×${height}: outside the window's frame, never over it`, async () => {
    const { context, page } = await open({ width, height, hash: '#80.5x35.2x45.7' });
    const bar = await rectangle(page, 'Barra');
    const window = await rectangle(page, 'Form1');
    // Above the window where the browser's window leaves room, else below;
    // on the page, where the window starts across.
    const above = height >= 652;
    assert.ok(above ? bar.bottom <= window.top - 8 : bar.top >= window.bottom + 8, JSON.stringify({ bar, window }));
    assert.ok(bar.top >= 0 && bar.left === window.left, JSON.stringify({ bar, window }));
    // Every control of it, its notice too, inside it.
    const inside = await page.$$eval('#Barra > *', (all) => all.filter((e) => e.checkVisibility()).every((e) => {
      const r = e.getBoundingClientRect(), b = e.parentElement.getBoundingClientRect();
      return r.top >= b.top && r.bottom <= b.bottom && r.left >= b.left && r.right <= b.right;
    }));
    assert.ok(inside);
    await context.close();
  });
}

// In a browser window too short for the window and the bar, the bar is
// below the window: the switch stays in sight as the layout moves it.
test('693×560: the switch stays in sight, to the list and back', async () => {
  const { context, page } = await open({ width: 693, height: 560, hash: '#60x30x40' });
  const inSight = () => page.$eval('#btnmedidas', (e) => {
    const r = e.getBoundingClientRect();
    return r.top >= 0 && r.bottom <= innerHeight;
  });
  for (const view of ['list', 'window']) {
    await page.click('#btnmedidas');
    assert.equal(await listShown(page), view === 'list');
    assert.ok(await inSight(), view);
  }
  await context.close();
});

test('the keyboard reaches it first from the address bar, screen readers as a landmark; the window keeps its chain', async () => {
  const { context, page } = await open({ hash: '#60x30x40' });
  // The window opens with its hidden first stop focused, as ever.
  assert.equal(await focused(page), 'Button1');
  await focusDocumentStart(page);
  const walked = [];
  for (let i = 0; i < 4; i++) {
    await page.keyboard.press('Tab');
    walked.push(await focused(page));
  }
  assert.deepEqual(walked, ['btnmedidas', 'btnbarracompartilhar', 'btnimprimir', 'Button1']);
  // Inside the window, Tab goes round the window's stops only.
  const order = tabOrder();
  const round = [];
  for (let i = 0; i < order.length; i++) {
    await page.keyboard.press('Tab');
    round.push(await focused(page));
  }
  assert.deepEqual(round, [...order.slice(1), order[0]]);

  // Enter shows the list, Space the window again; the focus stays on the
  // switch, which says where it goes.
  const name = async () => (await page.accessibility.snapshot({ root: await page.$('#btnmedidas') })).name;
  await focusDocumentStart(page);
  await page.keyboard.press('Tab');
  assert.equal(await name(), 'Ver as medidas inteiras e como calculamos');
  await page.keyboard.press('Enter');
  assert.deepEqual([await listShown(page), await focused(page), await name()], [true, 'btnmedidas', 'Voltar à janela']);
  await page.keyboard.press('Space');
  assert.deepEqual([await listShown(page), await focused(page), await name()],
    [false, 'btnmedidas', 'Ver as medidas inteiras e como calculamos']);

  // To screen readers: a landmark of its own, named, before the window.
  const tree = await page.accessibility.snapshot();
  const landmarks = [];
  const walk = (node) => {
    if (['navigation', 'main'].includes(node.role)) landmarks.push([node.role, node.name]);
    for (const child of node.children ?? []) walk(child);
  };
  walk(tree);
  assert.deepEqual(landmarks, [['navigation', 'Medidas inteiras, compartilhar e imprimir'], ['main', 'Lagoral']]);
  await context.close();
});

// What each command leaves in the boxes, seen in the window, then in the
// list and back. Each starts from a tank on the screen.
const kCommands = [
  ['"Calcular"', { edt1: '60', edt2: '30', edt3: '40' }, async (page) => {
    await page.click('#btncalc');
    await page.waitForFunction(() => document.getElementById('edtresul1').value === '72');
  }, true],
  ['"Limpar"', {}, async (page) => {
    await page.click('#btnlimpar');
  }, false],
  // 22 boxes written ("0"), the others keep the last tank's figures.
  ['a failed "Calcular"', { edt1: '60', edt2: '0', edt3: '40' }, async (page) => {
    await page.click('#btncalc');
    await page.waitForSelector('#ErrorBox[open]');
    await page.keyboard.press('Escape');
  }, false],
  ['an address with another tank', {}, async (page) => {
    await page.evaluate(() => { location.hash = '#60x30x40'; });
    await page.waitForFunction(() => document.getElementById('edtresul1').value === '72');
  }, true],
  ['an address with no tank to calculate', {}, async (page) => {
    await page.evaluate(() => { location.hash = '#1x1x1x1'; });
    await page.waitForFunction(() => document.getElementById('edtresul1').value === '');
  }, false],
];

// What the boxes show; in the list, each figure whole, and what is offered.
const seen = (page) => page.evaluate(() => {
  const boxes = [...document.querySelectorAll('#Form1 input')];
  const offered = (id) => document.getElementById(id).checkVisibility() && !document.getElementById(id).disabled;
  return {
    texts: Object.fromEntries(boxes.map((e) => [e.id, e.value])),
    notWhole: boxes.filter((e) => !e.checkVisibility() || e.scrollWidth > e.clientWidth).map((e) => e.id),
    offered: ['btncompartilhar', 'btnbarracompartilhar', 'btnimprimir'].filter(offered),
  };
});

// A few rows opened to their rule: the steps end on the figure shown, or
// there are none without a tank.
const rules = (page) => page.evaluate(async () => {
  const out = {};
  for (const name of ['edtresul1', 'edtresul20', 'edtresul27']) {
    const row = document.querySelector(`details[data-result=${name}]`);
    if (!row.open) {
      const toggled = new Promise((resolve) => row.addEventListener('toggle', resolve, { once: true }));
      row.open = true;
      await toggled;
    }
    const steps = [...row.querySelectorAll('.step')].filter((s) => s.checkVisibility()).map((s) => s.textContent);
    out[name] = { figure: document.getElementById(name).value, last: steps.at(-1) ?? null };
  }
  return out;
});

for (const where of ['window', 'list']) {
  for (const [command, texts, run, tank] of kCommands) {
    test(`${command} in the ${where}: the list shows what the window's boxes show, whole`, async () => {
      const { context, page } = await open({ hash: '#80.5x35.2x45.7' });
      if (where === 'list') await page.click('#btnmedidas');
      await page.evaluate((t) => {
        for (const [name, text] of Object.entries(t)) document.getElementById(name).value = text;
      }, texts);
      await run(page);
      // Where the command ran, then in the other view, then back.
      const first = await seen(page);
      const inWindow = where === 'window' ? first : null;
      await page.click('#btnmedidas');
      const second = await seen(page);
      const [inList, windowAgain] = where === 'window' ? [second, null] : [first, second];
      const window = inWindow ?? windowAgain;
      assert.deepEqual(inList.texts, window.texts);
      if (command === 'a failed "Calcular"') {
        // The run's own figures and the last tank's, as the boxes show them.
        assert.equal(Object.values(window.texts).filter((t) => t === '0').length, 22 + 1);
        assert.equal(window.texts.edtresul27, '20,3227294754815');
      }
      assert.deepEqual(inList.notWhole, []);
      // Where there are long figures, the window cuts them; the list never.
      if (Object.values(window.texts).some((t) => t.length > 12)) assert.ok(window.notWhole.length > 0);
      const offers = tank ? ['btnimprimir'] : [];
      assert.deepEqual(inList.offered, tank ? ['btncompartilhar', 'btnimprimir'] : []);
      assert.deepEqual(window.offered, tank ? ['btnbarracompartilhar', ...offers] : []);

      // The rules in the list: worked with the tank the boxes show, or not
      // at all after a command that leaves none.
      if (where === 'list') await page.click('#btnmedidas');
      assert.equal(await listShown(page), true);
      for (const [name, { figure, last }] of Object.entries(await rules(page))) {
        if (tank) assert.ok(last?.endsWith(figure), `${name}: ${last} / ${figure}`);
        else assert.equal(last, null, name);
      }
      // The window comes back as it was left: its boxes and its pixels.
      await page.click('#btnmedidas');
      await page.waitForFunction(() => getComputedStyle(document.getElementById('Form1')).display === 'block');
      const clip = await page.$eval('#Form1', (e) => {
        const r = e.getBoundingClientRect();
        return { x: r.left, y: r.top, width: r.width, height: r.height };
      });
      const before = await page.screenshot({ clip });
      await page.click('#btnmedidas');
      await page.click('#btnmedidas');
      assert.deepEqual((await seen(page)).texts, window.texts);
      assert.ok(Buffer.from(await page.screenshot({ clip })).equals(Buffer.from(before)), 'the window as it was');
      await context.close();
    });
  }
}

test('"Compartilhar" outside the window: lagoral-calc\'s lines and the address, and a notice beside it', async () => {
  const { context, page } = await open({ hash: '#60x30x40' });
  await context.overridePermissions(session.site.origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  await page.click('#btnbarracompartilhar');
  await page.waitForFunction(() => document.getElementById('BarraAviso').textContent);
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  const lines = execFileSync(lagoralCalc, ['--lines', '--decimal-mark', ',', '60', '30', '40'], { encoding: 'utf8' });
  assert.equal(copied, `${lines}\n${session.site.origin}/#60x30x40\n`);
  assert.deepEqual(await page.$eval('#BarraAviso', (e) => [e.getAttribute('role'), e.checkVisibility(), e.textContent]),
    ['status', true, 'Medidas copiadas. Cole numa mensagem para enviá-las.']);
  await page.screenshot({ path: path.join(outputDir, 'page-outside-window-1280.png') });
  // In the list, "Compartilhar" stands beside the commands, as on a phone.
  await page.click('#btnmedidas');
  assert.deepEqual([await shown(page, 'btnbarracompartilhar'), await shown(page, 'btncompartilhar')], [false, true]);
  await page.screenshot({ path: path.join(outputDir, 'page-list-1280.png'), fullPage: true });
  await page.click('#btnmedidas');
  // Nothing to share once the boxes are emptied; the notice goes with it.
  await page.click('#btnlimpar');
  assert.deepEqual([await shown(page, 'btnbarracompartilhar'), await page.$eval('#BarraAviso', (e) => e.textContent)], [false, '']);
  await context.close();
});

test('"Imprimir" outside the window: the plan on one A4 page, from the window and from the list', async () => {
  const { context, page } = await open();
  assert.equal(await shown(page, 'btnimprimir'), false, 'nothing to print before a tank');
  await page.evaluate(() => { location.hash = '#80.5x35.2x45.7'; });
  await page.waitForFunction(() => document.getElementById('edtresul27').value !== '');
  for (const view of ['window', 'list']) {
    if (view === 'list') await page.click('#btnmedidas');
    await page.click('#btnimprimir');
    assert.equal(await page.evaluate(() => window.printed), view === 'window' ? 1 : 2, view);
    // What the browser prints: the plan, without what stands outside the
    // window; the choice of the screen kept meanwhile, once the page has
    // heard of the printing.
    const heard = await page.evaluateHandle(() => ({
      printing: new Promise((resolve) => matchMedia('print').addEventListener('change', resolve, { once: true })),
    }));
    await page.emulateMediaType('print');
    await page.evaluate((told) => told.printing.then(() => true), heard);
    assert.equal(await page.evaluate(() => document.documentElement.classList.contains('lista')), view === 'list');
    const printed = await page.evaluate(() => ({
      left: [...document.querySelectorAll('#Barra, #Barra *, button')].filter((e) => e.checkVisibility()).map((e) => e.id),
      cut: [...document.querySelectorAll('#Form1 input')].filter((e) => e.scrollWidth > e.clientWidth || !e.checkVisibility()).map((e) => e.id),
    }));
    assert.deepEqual(printed, { left: [], cut: [] }, view);
    const pdf = await page.pdf({ format: 'A4', printBackground: true });
    const pages = (Buffer.from(pdf).toString('latin1').match(/\/Type\s*\/Page[^s]/g) ?? []).length;
    assert.equal(pages, 1, `${view}: ${pages} pages`);
    await page.emulateMediaType(null);
    // Back on the screen as it was.
    assert.equal(await listShown(page), view === 'list', view);
  }
  await context.close();
});
