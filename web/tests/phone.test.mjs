// On a phone: the panels one under the other in the Tab order, each whole
// and as wide as the screen, nothing scrolling sideways, text no smaller than
// the window's own except in a panel wider than the screen; and a calculation
// by taps.

import assert from 'node:assert/strict';
import path from 'node:path';
import { test } from 'node:test';
import { outputDir, seenOver, siteAndBrowser } from './support.mjs';

const session = siteAndBrowser();

test('a 390 x 844 phone: one column, no sideways scrolling, readable, tappable', async () => {
  const page = await session.browser.newPage();
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  await page.goto(`${session.site.origin}/`);
  await page.waitForSelector('html[data-ready]');
  await page.evaluate(() => document.fonts.ready);

  const layout = await page.evaluate(() => {
    const panels = [...document.querySelectorAll('#Form1 > .p')].map((p) => {
      const r = p.getBoundingClientRect();
      return { id: p.id, left: r.left, right: r.right, top: r.top, bottom: r.bottom, design: Number(getComputedStyle(p).getPropertyValue('--w')) };
    });
    const labels = [...document.querySelectorAll('.l')].map((l) => ({
      panel: l.closest('.p').id, size: parseFloat(getComputedStyle(l).fontSize),
    }));
    return {
      panels, labels, width: innerWidth,
      scrollWidth: document.scrollingElement.scrollWidth,
      viewport: document.querySelector('meta[name=viewport]').content,
      inputModes: [...new Set([...document.querySelectorAll('input')].map((e) => e.inputMode))],
    };
  });
  // Panels in the Tab order, one under the other, all of one width inside the screen.
  assert.deepEqual(layout.panels.map((p) => p.id),
    ['Panel1', 'Panel2', 'Panel3', 'Panel4', 'Panel5', 'Panel6', 'Panel7', 'Panel8', 'Panel10',
      'Panel11', 'Panel9', 'Panel12', 'Panel13', 'Panel14', 'Panel15', 'Panel16', 'Panel17', 'Panel18', 'Panel19']);
  for (let i = 0; i < layout.panels.length; i++) {
    const p = layout.panels[i];
    assert.ok(p.left >= 0 && p.right <= layout.width, p.id);
    assert.equal(p.left, layout.panels[0].left);
    assert.equal(p.right, layout.panels[0].right);
    if (i > 0) assert.ok(p.top >= layout.panels[i - 1].bottom, p.id);
  }
  assert.ok(layout.scrollWidth <= layout.width, `scroll width ${layout.scrollWidth}`);
  assert.ok(!(await seenOver(page, 'Button1')).includes('Button1'), 'Button1 is seen');
  const narrowest = layout.panels[0].right - layout.panels[0].left;
  const wider = new Set(layout.panels.filter((p) => p.design > narrowest).map((p) => p.id));
  assert.deepEqual([...wider], ['Panel2']);
  const small = layout.labels.filter((l) => l.size < 11 && !wider.has(l.panel));
  assert.deepEqual(small, []);
  // Pinch zoom stays; number boxes bring the keyboard with the decimal key.
  assert.doesNotMatch(layout.viewport, /user-scalable|maximum-scale/);
  assert.deepEqual(layout.inputModes, ['decimal']);

  for (const [name, text] of [['edt1', '60'], ['edt2', '30'], ['edt3', '40']]) {
    await page.tap(`#${name}`);
    await page.keyboard.type(text);
  }
  await page.tap('#btncalc');
  await page.waitForFunction(() => document.getElementById('edtresul1').value === '72');
  await page.screenshot({ path: path.join(outputDir, 'page-phone.png'), fullPage: true });
  await page.close();
});
