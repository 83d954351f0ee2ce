// The page on phones and tablets: the window's content as a column to read,
// at sizes an eye and a finger can use; the window itself, centred and
// crisp, on a desktop; and both layouts for every way of seeing.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { describe, test } from 'node:test';
import { outputDir, siteAndBrowser, tabOrder } from './support.mjs';

const session = siteAndBrowser();

// A tank whose figures are long: most of its 28 texts have 15 digits.
const kLongTank = { edt1: '80,5', edt2: '35,2', edt3: '45,7' };

async function open(viewport, { media = [] } = {}) {
  const page = await session.browser.newPage();
  await page.setViewport({ height: 844, deviceScaleFactor: 1, ...viewport });
  // Through the protocol: puppeteer does not know forced-colors.
  if (media.length) await (await page.createCDPSession()).send('Emulation.setEmulatedMedia', { features: media });
  await page.goto(`${session.site.origin}/`);
  await page.waitForSelector('html[data-ready]');
  await page.evaluate(() => document.fonts.ready);
  return page;
}

async function calculate(page, tank = kLongTank) {
  await page.evaluate((texts) => {
    for (const [name, text] of Object.entries(texts)) document.getElementById(name).value = text;
    document.getElementById('btncalc').click();
  }, tank);
  await page.waitForFunction(() => document.getElementById('edtresul27').value !== '');
}

const reading = (page) => page.evaluate(() =>
  getComputedStyle(document.getElementById('Form1')).display === 'flex');

const phone = (width) => ({ width, isMobile: true, hasTouch: true, deviceScaleFactor: 3 });
const desktop = (width) => ({ width, height: 800 });

// What a reader gets at a width: every text's size, the five controls a
// keeper taps, sideways scrolling, figures cut by their boxes, and labels
// whose closing " :" stands on a line of its own.
const measure = (page) => page.evaluate(() => {
  const sizes = [];
  const walker = document.createTreeWalker(document.getElementById('Form1'), NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const element = node.parentElement;
    if (!node.textContent.trim() || element.closest('.sr') || !element.checkVisibility()) continue;
    sizes.push({ id: element.closest('[id]').id, text: node.textContent.trim(), size: parseFloat(getComputedStyle(element).fontSize) });
  }
  for (const input of document.querySelectorAll('#Form1 input')) {
    sizes.push({ id: input.id, text: input.value, size: parseFloat(getComputedStyle(input).fontSize) });
  }
  const box = (id) => {
    const r = document.getElementById(id).getBoundingClientRect();
    return { id, width: r.width, height: r.height };
  };
  return {
    body: parseFloat(getComputedStyle(document.getElementById('Label2')).fontSize),
    sizes,
    taps: ['edt1', 'edt2', 'edt3', 'btncalc', 'btnlimpar'].map(box),
    sideways: document.scrollingElement.scrollWidth - innerWidth,
    cut: [...document.querySelectorAll('input[id^=edtresul]')]
      .filter((e) => e.scrollWidth > e.clientWidth).map((e) => `${e.id} "${e.value}"`),
    lonelyColons: [...document.querySelectorAll('#Form1 .l')].filter((label) => {
      if (!label.checkVisibility()) return false;
      const shown = [];
      const texts = document.createTreeWalker(label, NodeFilter.SHOW_TEXT);
      for (let node = texts.nextNode(); node; node = texts.nextNode())
        if (!node.parentElement.closest('.sr')) shown.push(node);
      const last = shown.at(-1);
      if (!last || !last.textContent.endsWith(' :') || last.textContent.length < 3) return false;
      const top = (at) => {
        const range = document.createRange();
        range.setStart(last, at);
        range.setEnd(last, at + 1);
        return range.getClientRects()[0].top;
      };
      const colon = last.textContent.length - 1;
      return top(colon) !== top(colon - 2);
    }).map((label) => `${label.id} "${label.textContent}"`),
  };
});

describe('the reading layout', () => {
  for (const [name, viewport] of [
    ['320 phone', phone(320)], ['390 phone', phone(390)], ['692 with a mouse', desktop(692)],
    ['768 tablet', phone(768)], ['1024 tablet', phone(1024)],
  ]) {
    test(`${name}: 16-px text, 44-px targets, no sideways scroll, every figure whole`, async (t) => {
      const page = await open(viewport);
      assert.ok(await reading(page), 'the reading layout');
      await calculate(page);
      const m = await measure(page);
      assert.equal(m.body, 16);
      const small = m.sizes.filter((s) => s.size < 14);
      assert.deepEqual(small, []);
      t.diagnostic(`text sizes ${Math.min(...m.sizes.map((s) => s.size))}-${Math.max(...m.sizes.map((s) => s.size))} px; ` +
        `taps ${m.taps.map((b) => `${b.id} ${b.width.toFixed(0)}x${b.height.toFixed(0)}`).join(', ')}`);
      for (const b of m.taps) assert.ok(b.width >= 44 && b.height >= 44, `${b.id} ${b.width}x${b.height}`);
      assert.equal(m.sideways, 0);
      assert.deepEqual(m.cut, []);
      assert.deepEqual(m.lonelyColons, []);
      if ([320, 390, 768].includes(viewport.width)) {
        await page.screenshot({ path: path.join(outputDir, `page-reading-${viewport.width}.png`), fullPage: true });
      }
      await page.close();
    });
  }

  test('the 28 results right after the commands, before the glass table', async () => {
    const page = await open(phone(390));
    await calculate(page);
    const order = await page.evaluate(() => {
      const all = [...document.querySelectorAll('#Form1 *')];
      const at = (id) => {
        const { top, bottom } = document.getElementById(id).getBoundingClientRect();
        return { index: all.indexOf(document.getElementById(id)), rect: { top, bottom } };
      };
      const results = [...document.querySelectorAll('input[id^=edtresul]')].map((e) => at(e.id));
      return { results, calcular: at('btncalc'), limpar: at('btnlimpar'), glass: at('Panel3'), viewport: innerHeight };
    });
    assert.equal(order.results.length, 28);
    for (const r of order.results) {
      // Seen below both commands and above the table, and read after
      // "Calcular" and before the table.
      assert.ok(r.rect.top >= order.calcular.rect.bottom && r.rect.top >= order.limpar.rect.bottom);
      assert.ok(r.rect.bottom <= order.glass.rect.top);
      assert.ok(r.index > order.calcular.index && r.index < order.glass.index);
    }
    // After "Calcular", the first figures are on the first screen.
    assert.ok(order.results[0].rect.bottom < order.viewport);
    await page.close();
  });

  test('Tab walks down the column; only Limpar and Compartilhar stand up beside Calcular', async () => {
    const page = await open(phone(390));
    await calculate(page);
    // The window's stops, with the reading layout's own between them: each
    // figure's "Como calculamos" (its row) and "Compartilhar".
    const walked = [];
    do {
      await page.keyboard.press('Tab');
      walked.push(await page.evaluate(() => {
        const e = document.activeElement;
        return {
          id: e.id || `${e.localName} ${e.closest('[data-result]')?.dataset.result ?? ''}`,
          top: e.getBoundingClientRect().top + scrollY,
          row: e.closest('.r')?.querySelector('input')?.id ?? e.id,
        };
      }));
    } while (walked.at(-1).id !== 'Button1' && walked.length < 100);
    const windowStops = walked.filter((w) => !w.id.startsWith('summary') && w.id !== 'btncompartilhar');
    assert.deepEqual(windowStops.map((w) => w.id), [...tabOrder().slice(1), tabOrder()[0]]);
    assert.equal(walked.filter((w) => w.id.startsWith('summary')).length, 28);
    assert.ok(walked.some((w) => w.id === 'btncompartilhar'));
    // Each stop below the one before, but for Limpar (beside Calcular, one
    // step back up; Compartilhar beside it) and the wrap from the last stop
    // to the first. A row's "Como calculamos" is the row itself.
    const upwards = walked.slice(1, -1)
      .filter((w, i) => w.top < walked[i].top && w.row !== walked[i].row).map((w) => w.id);
    assert.deepEqual(upwards, ['btnlimpar']);
    const limpar = walked.find((w) => w.id === 'btnlimpar');
    assert.equal(walked.find((w) => w.id === 'btncompartilhar').top, limpar.top);
    assert.equal(walked.indexOf(walked.find((w) => w.id === 'btncompartilhar')), walked.indexOf(limpar) + 1);
    await page.close();
  });

  test('390×844 after "Calcular": six figures or more on the first screen, all 28 within about three', async (t) => {
    const page = await open(phone(390));
    await calculate(page);
    const seen = await page.evaluate(() => {
      scrollTo(0, 0);
      const bottoms = [...document.querySelectorAll('input[id^=edtresul]')].map((e) => e.getBoundingClientRect().bottom + scrollY);
      return { first: bottoms.filter((b) => b <= innerHeight).length, last: Math.max(...bottoms), screen: innerHeight };
    });
    t.diagnostic(`${seen.first} figures on the first screen; the 28th ends at ${seen.last} px (${(seen.last / seen.screen).toFixed(2)} screens)`);
    assert.ok(seen.first >= 6, `${seen.first} figures on the first screen`);
    // The longest tank's 15-digit figures: the 28th ends within 3.2 screens.
    assert.ok(seen.last <= 3.2 * seen.screen, `the last figure ends at ${seen.last}`);
    await page.screenshot({ path: path.join(outputDir, 'page-reading-390-first-screen.png') });
    await page.close();
  });

  test('a result row opens to its rule as a whole, 44 pixels tall; its figure stays a figure', async () => {
    const page = await open(phone(390));
    await calculate(page);
    const rows = await page.$$eval('details.hw', (all) => all.map((d) => {
      const row = d.closest('.r').getBoundingClientRect();
      const summary = d.querySelector('summary').getBoundingClientRect();
      return { name: d.dataset.result, row: [row.left, row.top, row.width, row.height], summary: [summary.left, summary.top, summary.width, summary.height] };
    }));
    for (const r of rows) {
      assert.deepEqual(r.summary, r.row, r.name);
      assert.ok(r.summary[3] >= 44, `${r.name}: ${r.summary[3]}`);
    }
    const isOpen = (name) => page.$eval(`details[data-result=${name}]`, (d) => d.open);
    // A tap on the figure chooses the figure; on the row's words or unit, opens it.
    await page.tap('#edtresul5');
    assert.equal(await isOpen('edtresul5'), false);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'edtresul5');
    for (const part of ['.w', '.u']) {
      const at = await page.$$eval(`.r:has(#edtresul5) ${part}`, (all) => {
        const r = all.find((e) => e.checkVisibility()).getBoundingClientRect();
        return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
      });
      await page.touchscreen.tap(at.x, at.y);
      assert.equal(await isOpen('edtresul5'), true, part);
      await page.touchscreen.tap(at.x, at.y);
      assert.equal(await isOpen('edtresul5'), false, part);
    }
    await page.close();
  });

  test('Shift+Tab from the first stop reaches the last stop shown', async () => {
    const page = await open(phone(390));
    const lastShown = () => page.evaluate(() => {
      const stops = [...document.querySelectorAll('#Form1 input, #Form1 button, #Form1 summary')]
        .filter((e) => !e.disabled && e.checkVisibility());
      return stops.at(-1).id || `summary ${stops.at(-1).closest('[data-result]').dataset.result}`;
    });
    const focused = () => page.evaluate(() => {
      const e = document.activeElement;
      return e.id || `summary ${e.closest('[data-result]')?.dataset.result}`;
    });
    const backFromFirst = async () => {
      await page.focus('#Button1');
      await page.keyboard.down('Shift');
      await page.keyboard.press('Tab');
      await page.keyboard.up('Shift');
      return focused();
    };
    // The last row's rule, after the window's last stop (edtresul27), with
    // or without figures.
    for (const when of ['before', 'after']) {
      if (when === 'after') await calculate(page);
      const last = await lastShown();
      assert.match(last, /^summary /, when);
      assert.equal(await backFromFirst(), last, when);
    }
    await page.close();
  });

  test('a tap on a figure brings no keyboard; Enter goes from box to box, then calculates', async () => {
    const page = await open(phone(390));
    const modes = await page.$$eval('#Form1 input', (all) => Object.fromEntries(all.map((e) => [e.id, [e.inputMode, e.enterKeyHint]])));
    assert.deepEqual([modes.edt1, modes.edt2, modes.edt3], [['decimal', 'next'], ['decimal', 'next'], ['decimal', 'go']]);
    for (const [id, [mode, hint]] of Object.entries(modes).filter(([id]) => id.startsWith('edtresul')))
      assert.deepEqual([mode, hint], ['none', ''], id);
    await page.tap('#edt1');
    await page.keyboard.type('60');
    await page.keyboard.press('Enter');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'edt2');
    await page.keyboard.type('30');
    await page.keyboard.press('Enter');
    await page.keyboard.type('40');
    await page.keyboard.press('Enter');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'btncalc');
    assert.equal(await page.$eval('#edtresul1', (e) => e.value), '72');
    // A figure can still be chosen and copied whole.
    const chosen = await page.$eval('#edtresul27', (e) => {
      e.focus();
      e.select();
      return [getComputedStyle(e).userSelect, e.value.slice(e.selectionStart, e.selectionEnd)];
    });
    assert.deepEqual(chosen, ['auto', '17,3205080756888']);
    // The window keeps its boxes: every one editable, Enter presses nothing.
    await page.setViewport(desktop(1280));
    await page.waitForFunction(() => document.getElementById('edtresul1').inputMode === 'decimal');
    await page.evaluate(() => { document.getElementById('edtresul1').value = ''; });
    await page.focus('#edt3');
    await page.keyboard.press('Enter');
    assert.deepEqual([await page.evaluate(() => document.activeElement.id), await page.$eval('#edtresul1', (e) => e.value)], ['edt3', '']);
    await page.close();
  });

  test('under the error\'s message, a line in Portuguese says what to do; not on the window', async () => {
    const cases = [
      [phone(390), { edt1: '80.5', edt2: '30', edt3: '40' }, 'Digite cada medida em centímetros, só com algarismos e a marca decimal: 60 ou 80,5.'],
      [phone(390), { edt1: '60', edt2: '0', edt3: '40' }, 'Nenhuma medida pode ser zero: confira o comprimento, a largura e a altura.'],
      [phone(390), { edt1: '1e39', edt2: '1', edt3: '1' }, 'Uma medida é grande demais: digite-a em centímetros, como 60 ou 80,5.'],
      [desktop(1280), { edt1: '80.5', edt2: '30', edt3: '40' }, ''],
    ];
    for (const [viewport, tank, hint] of cases) {
      const page = await open(viewport);
      await page.evaluate((texts) => {
        for (const [name, text] of Object.entries(texts)) document.getElementById(name).value = text;
        document.getElementById('btncalc').click();
      }, tank);
      await page.waitForSelector('#ErrorBox[open]');
      const shown = await page.$eval('#ErrorBoxHint', (e) => (e.checkVisibility() ? e.textContent : ''));
      assert.equal(shown, hint, JSON.stringify(tank));
      if (hint && tank.edt1 === '80.5') await page.screenshot({ path: path.join(outputDir, 'page-error-hint-390.png') });
      await page.close();
    }
  });

  test('a picture at a whole multiple of its pixels; the window\'s colours', async () => {
    const page = await open(phone(390));
    const look = await page.evaluate(() => {
      const image = document.querySelector('#Image1 > img');
      const style = (id) => getComputedStyle(document.getElementById(id));
      return {
        scale: image.getBoundingClientRect().width / image.naturalWidth,
        length: style('edt1').backgroundColor,
        volume: style('edtresul1').backgroundColor,
        turtles: style('edtresul24').backgroundColor,
        panel: style('Panel1').backgroundColor,
        font: style('Label2').fontFamily,
      };
    });
    assert.equal(look.scale, 2);
    assert.deepEqual([look.length, look.volume, look.turtles, look.panel],
      ['rgb(0, 255, 255)', 'rgb(255, 255, 220)', 'rgb(255, 255, 0)', 'rgb(212, 208, 200)']);
    assert.doesNotMatch(look.font, /Lagoral UI/);
    await page.close();
  });
});

describe('the window on a desktop', () => {
  for (const width of [768, 1024, 1280]) {
    test(`${width} with a mouse: the window, in the middle`, async () => {
      const page = await open(desktop(width));
      assert.ok(!(await reading(page)));
      const form = await page.$eval('#Form1', (e) => {
        const r = e.getBoundingClientRect();
        return { left: r.left, right: innerWidth - r.right, top: r.top, bottom: innerHeight - r.bottom };
      });
      assert.ok(Math.abs(form.left - form.right) <= 1 && Math.abs(form.top - form.bottom) <= 1, JSON.stringify(form));
      if (width === 1280) await page.screenshot({ path: path.join(outputDir, 'page-window-1280.png') });
      await page.close();
    });
  }

  // The window face's pixels only where each falls on whole screen pixels.
  for (const [scale, face] of [[1, 'Lagoral UI'], [1.25, 'Liberation Sans'], [1.5, 'Liberation Sans'], [2, 'Lagoral UI']]) {
    test(`screen ratio ${scale}: ${face}, every label whole on one line`, async () => {
      const page = await open({ width: 1024, height: 700, deviceScaleFactor: scale });
      const seen = await page.evaluate(() => ({
        face: getComputedStyle(document.getElementById('Label2')).fontFamily.split(',')[0].replaceAll('"', ''),
        clipped: [...document.querySelectorAll('.l')].filter((label) => {
          const shown = label.querySelector('[aria-hidden]') ?? label;
          const range = document.createRange();
          range.selectNodeContents(shown);
          const lines = new Set([...range.getClientRects()].map((r) => Math.round(r.top)));
          return lines.size > 1 || range.getBoundingClientRect().width > label.getBoundingClientRect().width + 0.01;
        }).map((label) => label.id),
      }));
      assert.equal(seen.face, face);
      assert.deepEqual(seen.clipped, []);
      if (scale === 1.25) await page.screenshot({ path: path.join(outputDir, 'page-window-ratio1.25.png') });
      await page.close();
    });
  }

  test('no sideways scroll at any width from 320 to 1400 pixels', async () => {
    const page = await open(desktop(320));
    const scrolling = [];
    for (let width = 320; width <= 1400; width += 10) {
      await page.setViewport({ width, height: 800 });
      const sideways = await page.evaluate(() => document.scrollingElement.scrollWidth - innerWidth);
      if (sideways > 0) scrolling.push(`${width}: ${sideways}`);
    }
    assert.deepEqual(scrolling, []);
    await page.close();
  });
});

describe('every way of seeing', () => {
  // The edges of a box, a button and the error box in forced colours: not
  // transparent, and not the colour behind them.
  for (const [name, viewport] of [['reading', phone(390)], ['window', desktop(1024)]]) {
    test(`forced colours (${name}): boxes, buttons and the error box keep their edges`, async () => {
      const page = await open(viewport, { media: [{ name: 'forced-colors', value: 'active' }] });
      // Clicked or tapped: OK takes the focus with no ring, and keeps its edge.
      if (viewport.hasTouch) await page.tap('#btncalc');
      else await page.click('#btncalc');
      await page.waitForSelector('#ErrorBox[open]');
      const edges = await page.evaluate(() => ['edt1', 'edtresul1', 'btncalc', 'btnmedidas', 'ErrorBox', 'ErrorBoxOK', 'Panel1'].map((id) => {
        const s = getComputedStyle(document.getElementById(id));
        const edge = s.outlineStyle !== 'none' && parseFloat(s.outlineWidth) > 0 ? s.outlineColor
          : s.borderTopStyle !== 'none' && parseFloat(s.borderTopWidth) > 0 ? s.borderTopColor : 'none';
        return { id, edge, behind: s.backgroundColor };
      }));
      for (const e of edges) {
        assert.ok(e.edge !== 'none' && e.edge !== 'rgba(0, 0, 0, 0)' && e.edge !== e.behind, JSON.stringify(e));
      }
      await page.screenshot({ path: path.join(outputDir, `page-forced-colours-${name}.png`) });
      if (name === 'window') {
        // The bitmap face's bold (a heading) keeps its second stroke, in the
        // colours another heading gets.
        const [bold, plain] = await page.evaluate(() => ['Label1', 'Label12'].map((id) => {
          const s = getComputedStyle(document.getElementById(id));
          return { shadow: s.textShadow, colour: s.color, behind: s.backgroundColor };
        }));
        assert.notEqual(bold.shadow, 'none');
        assert.deepEqual([bold.colour, bold.behind], [plain.colour, plain.behind]);
      }
      await page.keyboard.press('Escape');
      // The focused box keeps a visible ring.
      await page.focus('#edt2');
      const ring = await page.$eval('#edt2', (e) => {
        const s = getComputedStyle(e);
        return { style: s.outlineStyle, width: parseFloat(s.outlineWidth), colour: s.outlineColor, behind: s.backgroundColor };
      });
      assert.ok(ring.style !== 'none' && ring.width >= 2 && ring.colour !== ring.behind, JSON.stringify(ring));
      await page.close();
    });
  }

  test('the glass table is a table: each thickness under its length and beside its height', async () => {
    const page = await open(phone(390));
    const table = await page.accessibility.snapshot({ root: await page.$('#Panel3 .gt'), interestingOnly: false });
    assert.equal(table.role, 'table');
    const rows = table.children.filter((c) => c.role === 'row');
    assert.equal(rows.length, 6);
    const cells = (row) => row.children.filter((c) => ['columnheader', 'rowheader', 'cell'].includes(c.role));
    const header = cells(rows[0]);
    assert.ok(header.every((c) => c.role === 'columnheader'));
    assert.deepEqual(header.map((c) => c.name).slice(1, 3), ['Comprimento 50 centímetros', 'Comprimento 60 centímetros']);
    // The 70-cm-high row: its header, then a thickness per length.
    const row70 = cells(rows[5]);
    assert.deepEqual(row70.map((c) => c.role), ['rowheader', 'cell', 'cell', 'cell', 'cell', 'cell', 'cell']);
    assert.equal(row70[0].name, 'Altura 70 centímetros');
    assert.equal(row70[6].name, '12 milímetros');
    await page.close();
  });

  // What the fixed design dictates, and why:
  // - color-contrast (window only): "  Tartarugas :" is bold white on olive
  //   (3.9:1), the window's fixed colours, at 11 pixels; the reading
  //   layout's headings are large enough text for it;
  // - label-content-name-mismatch (window only): the hidden first stop,
  //   Button1, shows "Button1" (no one sees it) and tells screen readers
  //   where typing starts;
  // - page-has-heading-one: the window has no headings, only labels.
  // The list a desktop chooses outside the window is the reading layout.
  for (const [name, viewport, allowed] of [
    ['reading', phone(390), ['page-has-heading-one']],
    ['window', desktop(1024), ['color-contrast', 'label-content-name-mismatch', 'page-has-heading-one']],
    ['list on a desktop', desktop(1280), ['page-has-heading-one']],
  ]) {
    test(`axe-core, WCAG 2.2 A and AA (${name}): nothing the design does not dictate`, async (t) => {
      const page = await open(viewport);
      await calculate(page);
      if (name.startsWith('list')) {
        await page.click('#btnmedidas');
        assert.ok(await reading(page));
      }
      const require = createRequire(import.meta.url);
      await page.evaluate(readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8'));
      const results = await page.evaluate(() => window.axe.run(document, {
        runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'] },
        resultTypes: ['violations'],
      }));
      for (const v of results.violations)
        t.diagnostic(`${v.id} (${v.impact}): ${v.nodes.length}: ${v.nodes.slice(0, 4).map((n) => n.target.join(' ')).join(', ')}`);
      assert.deepEqual(results.violations.map((v) => v.id).filter((id) => !allowed.includes(id)), []);
      await page.close();
    });
  }
});
