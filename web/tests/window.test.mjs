// The page as the desktop window: places against the Qt window's own, the
// look beside its picture, the Tab order, the names screen readers get, and
// what the page loads and keeps.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { openWindow, outputDir, renderWindow, seenOver, siteAndBrowser, siteDir, tabOrder } from './support.mjs';

const session = siteAndBrowser();

// Texts in a few boxes, so that their place in the box shows too.
const kTexts = { edt1: '60,5', edtresul17: '61,2', edtresul25: '72' };

// The Qt window as lagoral-render-window draws it, with where it placed each control.
let qtDrawn = null;
function qtWindow() {
  qtDrawn ??= drawQtWindow();
  return qtDrawn;
}
function drawQtWindow() {
  const png = path.join(outputDir, 'qt-window.png');
  const places = path.join(outputDir, 'qt-places.json');
  const texts = Object.entries(kTexts).flatMap(([name, text]) => ['--set', `${name}=${text}`]);
  execFileSync(renderWindow, [png, '--places', places, ...texts], {
    env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' },
  });
  return { png, places: JSON.parse(readFileSync(places, 'utf8')) };
}

// Differing pixels of two PNGs over the first's size, counted by the browser,
// which also draws the differences in red on a grey copy of the first.
async function comparePngs(firstPath, secondPath, diffPath) {
  const data = (p) => `data:image/png;base64,${readFileSync(p).toString('base64')}`;
  // A blank page: the site's own forbids pictures from data: addresses.
  const page = await session.browser.newPage();
  const result = await page.evaluate(async (a, b) => {
    const load = (src) => new Promise((resolve, reject) => {
      const image = new Image();
      image.onload = () => resolve(image);
      image.onerror = reject;
      image.src = src;
    });
    const [first, second] = await Promise.all([load(a), load(b)]);
    const { width, height } = first;
    const pixels = (image) => {
      const canvas = new OffscreenCanvas(width, height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, width, height);
    };
    const p = pixels(first), q = pixels(second);
    const canvas = new OffscreenCanvas(width, height);
    const context = canvas.getContext('2d');
    const out = context.createImageData(width, height);
    let differing = 0;
    for (let i = 0; i < p.data.length; i += 4) {
      const same = p.data[i] === q.data[i] && p.data[i + 1] === q.data[i + 1] && p.data[i + 2] === q.data[i + 2];
      const grey = (p.data[i] + p.data[i + 1] + p.data[i + 2]) / 6 + 128;
      out.data.set(same ? [grey, grey, grey, 255] : [255, 0, 0, 255], i);
      if (!same) differing++;
    }
    context.putImageData(out, 0, 0);
    const blob = await canvas.convertToBlob({ type: 'image/png' });
    const bytes = new Uint8Array(await blob.arrayBuffer());
    let binary = '';
    for (const byte of bytes) binary += String.fromCharCode(byte);
    return { differing, width, height, diff: btoa(binary) };
  }, data(firstPath), data(secondPath));
  await page.close();
  writeFileSync(diffPath, Buffer.from(result.diff, 'base64'));
  return result;
}

const formRectangle = (page) => page.$eval('#Form1', (form) => {
  const r = form.getBoundingClientRect();
  return { x: r.left, y: r.top, width: r.width, height: r.height };
});

test('every control stands where the Qt window puts it, and looks as it does', async (t) => {
  const qt = qtWindow();
  const page = await openWindow(session.browser, session.site.origin);
  const names = Object.keys(qt.places);
  assert.equal(names.length, 186);
  // Places inside the window, which stands in the middle of the browser's.
  const placed = await page.evaluate((ids) => {
    const form = document.getElementById('Form1').getBoundingClientRect();
    return Object.fromEntries(ids.map((id) => {
      const element = document.getElementById(id);
      if (!element) return [id, null];
      const r = element.getBoundingClientRect();
      return [id, [r.left - form.left, r.top - form.top, r.width, r.height]];
    }));
  }, names);
  const wrong = names.filter((n) => JSON.stringify(placed[n]) !== JSON.stringify(qt.places[n]))
    .map((n) => `${n}: page ${JSON.stringify(placed[n])}, Qt ${JSON.stringify(qt.places[n])}`);
  assert.deepEqual(wrong, []);
  // Button1 lies under Panel2, never seen, never clicked.
  assert.ok(!(await seenOver(page, 'Button1')).includes('Button1'));

  // The whole window beside the Qt window's picture, pixel by pixel.
  await page.evaluate((texts) => {
    for (const [name, text] of Object.entries(texts)) document.getElementById(name).value = text;
  }, kTexts);
  const shot = path.join(outputDir, 'page-ratio1.png');
  await page.screenshot({ path: shot, clip: await formRectangle(page) });
  const { differing, width, height } =
    await comparePngs(qt.png, shot, path.join(outputDir, 'page-ratio1-diff.png'));
  t.diagnostic(`${differing} of ${width}x${height} pixels differ from lagoral-render-window's`);
  // Same face, same places, same colours, same bevels: the same pixels.
  assert.equal(differing, 0, `${differing} pixels differ (in red: page-ratio1-diff.png)`);

  const sharp = await session.browser.newPage();
  await sharp.setViewport({ width: 693, height: 560, deviceScaleFactor: 2 });
  await sharp.goto(`${session.site.origin}/`);
  await sharp.waitForSelector('html[data-ready]');
  await sharp.evaluate(() => document.fonts.ready);
  await sharp.screenshot({ path: path.join(outputDir, 'page-ratio2.png') });
  await sharp.close();
  await page.close();
});

// Any browser window: the space left over is odd or even, across and down.
// The window stands on whole screen pixels in its middle, as sharp as the Qt
// window's picture, pixel for pixel.
for (const [width, height] of [[1279, 800], [1280, 800], [1366, 657], [1920, 969], [1280, 721]]) {
  test(`${width}×${height}: the window on whole pixels in the middle, as the Qt window`, async (t) => {
    const qt = qtWindow();
    const page = await openWindow(session.browser, session.site.origin, { width, height });
    const form = await formRectangle(page);
    const left = (width - form.width) / 2, top = (height - form.height) / 2;
    assert.ok(Number.isInteger(form.x) && Number.isInteger(form.y), JSON.stringify(form));
    assert.ok(Math.abs(form.x - left) <= 0.5 && Math.abs(form.y - top) <= 0.5, JSON.stringify(form));
    await page.evaluate((texts) => {
      for (const [name, text] of Object.entries(texts)) document.getElementById(name).value = text;
    }, kTexts);
    const shot = path.join(outputDir, `page-${width}x${height}.png`);
    await page.screenshot({ path: shot, clip: form });
    const { differing } = await comparePngs(qt.png, shot, path.join(outputDir, `page-${width}x${height}-diff.png`));
    t.diagnostic(`${differing} pixels differ at ${width}×${height}`);
    assert.equal(differing, 0, `${differing} pixels differ (in red: page-${width}x${height}-diff.png)`);
    await page.close();
  });
}

// At a ratio that is not whole (a zoom, a screen of ratio 1.25 or 1.5) the
// window's corner still falls on a screen pixel, and follows a new ratio.
test('at any ratio the window\'s corner is on a screen pixel', async () => {
  const page = await openWindow(session.browser, session.site.origin, { width: 1281, height: 803, scale: 1.25 });
  const corner = () => page.evaluate(() => {
    const r = document.getElementById('Form1').getBoundingClientRect();
    return [r.left * devicePixelRatio, r.top * devicePixelRatio];
  });
  const whole = (values) => values.every((v) => Math.abs(v - Math.round(v)) < 0.02);
  assert.ok(whole(await corner()), JSON.stringify(await corner()));
  // A zoom: another ratio and another size in CSS pixels, told by a resize.
  const resized = page.evaluate(() => new Promise((resolve) => addEventListener('resize', resolve, { once: true })));
  await page.setViewport({ width: 1283, height: 805, deviceScaleFactor: 1.5 });
  await resized;
  assert.ok(whole(await corner()), JSON.stringify(await corner()));
  await page.close();
});

test('every label shows its whole text on one line', async () => {
  const page = await openWindow(session.browser, session.site.origin);
  const clipped = await page.evaluate(() => [...document.querySelectorAll('.l')].filter((label) => {
    const shown = label.querySelector('[aria-hidden]') ?? label;
    const range = document.createRange();
    range.selectNodeContents(shown);
    const lines = new Set([...range.getClientRects()].map((r) => r.top));
    const text = range.getBoundingClientRect();
    return lines.size > 1 || text.width > label.getBoundingClientRect().width + 0.01;
  }).map((label) => label.id));
  assert.deepEqual(clipped, []);
  await page.close();
});

test('Tab walks the window from the hidden Button1, round and back', async () => {
  const order = tabOrder();
  const page = await openWindow(session.browser, session.site.origin);
  const focused = () => page.evaluate(() => document.activeElement?.id);
  assert.equal(await focused(), 'Button1');
  const walked = [];
  for (let i = 0; i < order.length; i++) {
    await page.keyboard.press('Tab');
    walked.push(await focused());
  }
  assert.deepEqual(walked, [...order.slice(1), order[0]]);
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  assert.equal(await focused(), order[order.length - 1]);

  // A box entered by the keyboard shows its whole text selected.
  await page.type('#edt1', '60,5');
  await page.focus('#edt2');
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  assert.deepEqual(await page.$eval('#edt1', (e) => [document.activeElement === e, e.selectionStart, e.selectionEnd]),
    [true, 0, 4]);
  await page.close();
});

test('screen readers get the desktop window\'s names', async () => {
  const page = await openWindow(session.browser, session.site.origin);
  // The document's title is the window's caption, its runs of spaces kept;
  // search results and shared links get a line that says what the page is.
  assert.equal(await page.$eval('title', (e) => e.textContent),
    'Lagoral 1.0        Por Orvandel      Jul/2002            orvandel@example.com');
  assert.match(await page.$eval('meta[name=description]', (e) => e.content), /^Calculadora para aquários de água doce: /);
  const spoken = async (selector) => {
    const node = await page.accessibility.snapshot({ root: await page.$(selector), interestingOnly: false });
    return [node?.role ?? '', node?.name ?? '', node?.description ?? ''];
  };
  const expected = [
    ['#Form1', 'main', 'Lagoral', 'Lagoral 1.0 Por Orvandel Jul/2002 orvandel@example.com'],
    ['#Button1', 'button', 'Pressione Tab para digitar o comprimento do aquário',
      'Digite o comprimento, a largura e a altura do aquário em centímetros, passando de uma caixa à outra com Tab, e pressione Calcular.'],
    ['#edt1', 'textbox', 'Comprimento do aquário, centímetros', 'Digite o comprimento interno do aquário em centímetros.'],
    ['#edtresul17', 'textbox', 'Volume Real, litros', ''],
    ['#btncalc', 'button', 'Calcular', ''],
    ['#Panel7', 'group', 'Iluminação Fluorescente para Plantas Naturais', 'Para aquários com menos de 60 centímetros de altura.'],
    ['#Image2 > img', 'image', 'Cabeça de tartaruga', 'Tartaruga de água doce de pele verde com listras amarelas'],
  ];
  for (const [selector, ...want] of expected) assert.deepEqual(await spoken(selector), want, selector);

  // Labels are read by their words, with units spelled out.
  const text = async (id) => page.evaluate((i) => {
    const label = document.getElementById(i);
    return [...label.childNodes].filter((n) => !(n instanceof Element && n.getAttribute('aria-hidden')))
      .map((n) => n.textContent).join('');
  }, id);
  assert.equal(await text('Label11'), 'centímetros quadrados');
  assert.equal(await text('Label17'), 'Capacidade do Filtro');
  // A thickness in the glass table: its headers say the length and height.
  assert.equal(await text('Label86'), '12 milímetros');
  const tree = await page.accessibility.snapshot();
  const treeNames = [];
  const walk = (node) => {
    treeNames.push(node.name);
    for (const child of node.children ?? []) walk(child);
  };
  walk(tree);
  for (const name of ['centímetros quadrados', 'Capacidade do Filtro', '12 milímetros'])
    assert.ok(treeNames.includes(name), name);
  await page.close();
});

test('the page loads only its own files, runs no inline script and keeps nothing', async () => {
  const page = await session.browser.newPage();
  const requests = [];
  page.on('request', (request) => requests.push(request.url()));
  await page.setViewport({ width: 693, height: 560 });
  await page.goto(`${session.site.origin}/`);
  await page.waitForSelector('html[data-ready]');
  await page.click('#btncalc');
  await page.waitForSelector('#ErrorBox[open]');
  await page.keyboard.press('Escape');
  const foreign = requests.filter((url) => !url.startsWith(`${session.site.origin}/`) && !url.startsWith('data:'));
  assert.deepEqual(foreign, []);
  const page_ = await page.evaluate(() => ({
    csp: document.querySelector('meta[http-equiv="Content-Security-Policy"]')?.content ?? '',
    inlineScripts: document.querySelectorAll('script:not([src])').length,
    styleAttributes: document.querySelectorAll('[style]').length,
    stored: localStorage.length + sessionStorage.length,
    cookies: document.cookie,
  }));
  assert.match(page_.csp, /script-src 'self' 'wasm-unsafe-eval'/);
  assert.doesNotMatch(page_.csp, /'unsafe-inline'|'unsafe-eval'/);
  assert.deepEqual([page_.inlineScripts, page_.styleAttributes, page_.stored, page_.cookies], [0, 0, 0, '']);
  await page.close();
});

test('every module the script imports is asked for with the page, not after the script', () => {
  // The modules reachable from the page's script, as the browser finds them
  // by reading each one: anything not preloaded costs a round trip first.
  const imported = new Set();
  const read = (file) => {
    for (const [, name] of readFileSync(path.join(siteDir, file), 'utf8')
      .matchAll(/(?:from|import\()\s*'\.\/([\w.-]+\.mjs)'/g)) {
      if (!imported.has(name)) {
        imported.add(name);
        read(name);
      }
    }
  };
  read('lagoral.mjs');
  const page = readFileSync(path.join(siteDir, 'index.html'), 'utf8');
  const preloaded = [...page.matchAll(/<link rel="modulepreload" href="([^"]+)">/g)].map(([, href]) => href);
  assert.ok(imported.size >= 5, [...imported].join(' '));
  assert.deepEqual(preloaded.sort(), [...imported].sort());
});
