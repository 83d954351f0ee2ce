// The web page's start and "Calcular" in headless Chromium, side by side in
// one run with a floor: the same markup and styles with no script
// (floor.html). Medians and minimums over several rounds, page and floor
// taking turns, each round in a fresh browser context (nothing cached).
//
//   node bench/web_page.mjs [SITE_DIR] [ROUNDS]   (default build-web/site, 15)
//
// LAGORAL_CORE_BENCH names the native lagoral_core_bench (Google Benchmark)
// whose calculation run, on the x87, the WebAssembly one is set beside
// (default build/bench/lagoral_core_bench, left out where it is missing).
//
// Needs web/node_modules (cd web && npm ci). Figures:
// - navigation to the window painted: first contentful paint (page, floor);
// - navigation to ready for "Calcular": the page's mark lagoral-ready (the
//   core loaded, the commands bound);
// - "Calcular" to the 28 boxes painted: from the click's time stamp to the
//   end of the frame that shows them; and of it, the time spent working
//   (without the wait for the display's next frame, which a click meets
//   anywhere from 0 to 16.7 ms before it) and the page's own handler;
// - one calculation (80,5 x 35,2 x 45,7, the 28 texts) in WebAssembly in
//   the page, timed by a module of the page's origin (page_calculation.mjs),
//   against the native run;
// - everything the page loads, raw and gzipped (gzip -9).
// Goals, in both layouts (the window at 693 x 560 with a mouse, the reading
// layout on a 390 x 844 touch phone): painted no later than the floor, ready
// within 50 ms of it, "Calcular" within one frame, a calculation within
// twice the native time, at most 100 KB gzipped.

import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import http from 'node:http';
import { createRequire } from 'node:module';
import { loadavg } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

const sourceDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const require = createRequire(path.join(sourceDir, 'web/package.json'));
const { default: puppeteer } = await import(require.resolve('puppeteer-core'));

const siteDir = path.resolve(process.argv[2] ?? path.join(sourceDir, 'build-web/site'));
const rounds = Number(process.argv[3] ?? 15);

const types = {
  '.html': 'text/html; charset=utf-8', '.css': 'text/css', '.mjs': 'text/javascript',
  '.js': 'text/javascript', '.wasm': 'application/wasm', '.woff': 'font/woff',
  '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml', '.png': 'image/png',
  '.bmp': 'image/bmp',
};
// The bench's own module is served beside the page, from the same origin.
const benchFiles = { '/page_calculation.mjs': path.join(sourceDir, 'bench/page_calculation.mjs') };
const server = http.createServer((request, response) => {
  let file = new URL(request.url, 'http://localhost').pathname;
  if (file.endsWith('/')) file += 'index.html';
  try {
    const body = readFileSync(benchFiles[file] ?? path.join(siteDir, path.normalize(file)));
    response.writeHead(200, { 'content-type': types[path.extname(file)] ?? 'application/octet-stream' });
    response.end(body);
  } catch {
    response.writeHead(404).end();
  }
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const origin = `http://localhost:${server.address().port}`;

const browser = await puppeteer.launch({
  executablePath: process.env.LAGORAL_CHROMIUM ?? '/usr/bin/chromium',
  headless: true,
  // The decimal mark of the figures typed below.
  env: { ...process.env, LANG: 'pt_BR.UTF-8', LANGUAGE: '', LC_ALL: '' },
  args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'],
});

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const figure = (xs) => `median ${median(xs).toFixed(1)} ms, min ${Math.min(...xs).toFixed(1)} ms`;

const kLayouts = {
  window: { width: 693, height: 560 },
  reading: { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 },
};

async function visit(file, layout) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(kLayouts[layout]);
  const loaded = [];
  page.on('requestfinished', (request) => loaded.push(new URL(request.url()).pathname));
  await page.goto(`${origin}/${file}`, { waitUntil: 'load' });
  const script = file === 'index.html';
  if (script) await page.waitForSelector('html[data-ready]');
  await page.evaluate(() => document.fonts.ready);
  await page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length);
  const times = await page.evaluate(() => ({
    painted: performance.getEntriesByName('first-contentful-paint')[0].startTime,
    ready: performance.getEntriesByName('lagoral-ready')[0]?.startTime ?? null,
  }));
  let calcular = null;
  if (script) {
    await page.type('#edt1', '80,5');
    await page.type('#edt2', '35,2');
    await page.type('#edt3', '45,7');
    // A listener on the window, for the capturing phase, runs before the
    // page's own: its frame callback, and the timer that callback sets, come
    // before the page's (which writes the address once the frame is
    // painted). The timer runs once the frame that shows the boxes is done.
    calcular = await page.evaluate(() => new Promise((resolve) => {
      const button = document.getElementById('btncalc');
      let handled = 0;
      window.addEventListener('click', (event) => {
        requestAnimationFrame((frameStart) => setTimeout(() => {
          const painted = performance.now();
          resolve({
            toPaint: painted - event.timeStamp,
            // The part of it spent waiting for the display's next frame.
            waiting: Math.max(0, frameStart - handled),
            handler: handled - event.timeStamp,
            boxes: [...document.querySelectorAll('input[id^=edtresul]')].filter((e) => e.value).length,
          });
        }, 0));
      }, { capture: true, once: true });
      // After the page's listener: the end of its work.
      button.addEventListener('click', () => { handled = performance.now(); }, { once: true });
      button.click();
    }));
  }
  await context.close();
  return { ...times, calcular, loaded };
}

const figures = {};
let loaded = [];
await visit('index.html', 'window');  // the first start of the browser is no one's
for (const layout of Object.keys(kLayouts)) {
  const page = { painted: [], ready: [], readyAfterPaint: [], calcular: [], handler: [], working: [] };
  const floor = { painted: [] };
  for (let i = 0; i < rounds; i++) {
    const f = await visit('floor.html', layout);
    floor.painted.push(f.painted);
    const p = await visit('index.html', layout);
    page.painted.push(p.painted);
    page.ready.push(p.ready);
    page.readyAfterPaint.push(p.ready - p.painted);
    if (p.calcular.boxes !== 28) throw new Error(`${p.calcular.boxes} boxes written`);
    page.calcular.push(p.calcular.toPaint);
    page.handler.push(p.calcular.handler);
    page.working.push(p.calcular.toPaint - p.calcular.waiting);
    loaded = [...new Set([...loaded, ...p.loaded])];
  }
  figures[layout] = { page, floor };
}
// One calculation in WebAssembly: the page's own core, many runs timed
// together by a module of the page's origin.
const wasmRun = await (async () => {
  const context = await browser.createBrowserContext();
  const tab = await context.newPage();
  await tab.goto(`${origin}/`);
  await tab.waitForSelector('html[data-ready]');
  await tab.addScriptTag({ url: `${origin}/page_calculation.mjs`, type: 'module' });
  await tab.waitForFunction(() => window.lagoralCalculationBench, { timeout: 120000 });
  const microseconds = await tab.evaluate(() => window.lagoralCalculationBench);
  await context.close();
  return microseconds;
})();
await browser.close();
server.close();

const nativeBench = process.env.LAGORAL_CORE_BENCH ?? path.join(sourceDir, 'build/bench/lagoral_core_bench');
let nativeRun = null;
if (existsSync(nativeBench)) {
  const json = JSON.parse(execFileSync(nativeBench, ['--benchmark_filter=BM_RunCalculation$',
    '--benchmark_format=json', '--benchmark_repetitions=7', '--benchmark_report_aggregates_only=true']));
  const row = json.benchmarks.find((b) => b.aggregate_name === 'median');
  nativeRun = row.real_time * { ns: 1e-3, us: 1, ms: 1e3 }[row.time_unit];
}

let raw = 0, gzipped = 0;
const files = [...new Set(loaded)].map((p) => (p.endsWith('/') ? `${p}index.html` : p));
for (const file of files) {
  const body = readFileSync(path.join(siteDir, file));
  raw += body.length;
  gzipped += gzipSync(body, { level: 9 }).length;
}

console.log(`Lagoral web page, ${rounds} rounds, headless Chromium, ${origin}`);
for (const [layout, { page, floor }] of Object.entries(figures)) {
  console.log(`-- ${layout} (${kLayouts[layout].width} x ${kLayouts[layout].height})`);
  console.log(`floor (no script):   painted      ${figure(floor.painted)}`);
  console.log(`page:                painted      ${figure(page.painted)}`);
  console.log(`page:                ready        ${figure(page.ready)}`);
  console.log(`ready after the floor's paint:    median ${(median(page.ready) - median(floor.painted)).toFixed(1)} ms`);
  console.log(`ready after its own paint:        ${figure(page.readyAfterPaint)}`);
  console.log(`"Calcular" to 28 boxes painted:   ${figure(page.calcular)}`);
  console.log(`  of which working (not waiting): ${figure(page.working)}`);
  console.log(`  of which the page's handler:    ${figure(page.handler)}`);
}
console.log(`one calculation, WebAssembly in Chromium: median ${median(wasmRun).toFixed(2)} us, min ${Math.min(...wasmRun).toFixed(2)} us`);
if (nativeRun !== null) {
  console.log(`one calculation, native (x87):         median ${nativeRun.toFixed(2)} us ` +
    `(WebAssembly ${(median(wasmRun) / nativeRun).toFixed(2)} times as long)`);
}
console.log(`machine load (1, 5, 15 min): ${loadavg().map((l) => l.toFixed(2)).join(', ')}`);
console.log(`loaded: ${files.length} files, ${(raw / 1024).toFixed(1)} KB, ${(gzipped / 1024).toFixed(1)} KB gzipped`);
