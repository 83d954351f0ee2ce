// After one visit the app opens and calculates with no network.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openWindow, serveSite, siteAndBrowser, typeInto } from './support.mjs';

const session = siteAndBrowser();

test('offline after one visit: opens and calculates from the service worker alone', async () => {
  // A server of its own, stopped once the app is kept, and the browser's
  // HTTP cache emptied: only the service worker can answer.
  const site = await serveSite();
  const context = await session.browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 693, height: 560 });
  await page.goto(`${site.origin}/`);
  await page.waitForSelector('html[data-ready]');
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller)
      await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
  });
  await site.close();
  const client = await page.createCDPSession();
  await client.send('Network.clearBrowserCache');
  const answered = [];
  page.on('response', (response) => answered.push([new URL(response.url()).pathname, response.fromServiceWorker()]));
  await page.reload();
  await page.waitForSelector('html[data-ready]');
  assert.deepEqual(answered.filter(([, fromWorker]) => !fromWorker), []);
  assert.ok(answered.some(([file]) => file.endsWith('.wasm')));
  await typeInto(page, 'edt1', '60');
  await typeInto(page, 'edt2', '30');
  await typeInto(page, 'edt3', '40');
  await page.click('#btncalc');
  assert.equal(await page.$eval('#edtresul27', (e) => e.value), '17,3205080756888');
  // One cache, of this build, and nothing else stored.
  const stored = await page.evaluate(async () => ({
    caches: await caches.keys(),
    storage: localStorage.length + sessionStorage.length,
    databases: (await indexedDB.databases()).length,
  }));
  assert.equal(stored.caches.length, 1);
  assert.match(stored.caches[0], /^lagoral-[0-9a-f]{16}$/);
  assert.deepEqual([stored.storage, stored.databases], [0, 0]);
  await context.close();
});

test('a new version takes over and the earlier one\'s offline copy goes', async (t) => {
  let version = null;  // null: the site as built; else the version the worker says
  const site = await serveSite({
    rewrite: (file, body) => (file === '/sw.js' && version
      ? Buffer.from(body.toString('utf8').replace(/const VERSION = '[^']*';/, `const VERSION = '${version}';`))
      : body),
  });
  const context = await session.browser.createBrowserContext();
  // Closed however the test ends: an open server would keep node running.
  t.after(async () => {
    await context.close();
    site.close();
  });
  const page = await context.newPage();
  await page.goto(`${site.origin}/`);
  await page.waitForSelector('html[data-ready]');
  const controlled = () => page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller)
      await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
    return caches.keys();
  });
  const [first] = await controlled();
  // The next build: its worker comes, installs its copy and takes over.
  version = 'fedcba9876543210';
  const after = await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    await registration.update();
    // Its activation (which removes the earlier copy) is over once it is
    // activated.
    const worker = registration.installing ?? registration.waiting ?? registration.active;
    if (worker.state !== 'activated')
      await new Promise((resolve) => worker.addEventListener('statechange', () => worker.state === 'activated' && resolve()));
    return caches.keys();
  });
  assert.notEqual(first, 'lagoral-fedcba9876543210');
  assert.deepEqual(after, ['lagoral-fedcba9876543210']);
});

test('installable: Chromium finds nothing missing; icons, maskable icon and pictures load', async () => {
  const page = await openWindow(session.browser, session.site.origin);
  const client = await page.createCDPSession();
  const { installabilityErrors } = await client.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  const manifest = await page.evaluate(async () => {
    const href = document.querySelector('link[rel=manifest]').href;
    const json = await (await fetch(href)).json();
    const load = async (entry) => {
      const image = new Image();
      image.src = new URL(entry.src, href);
      await image.decode();
      return `${entry.sizes} ${image.naturalWidth}x${image.naturalHeight}${entry.purpose ? ` ${entry.purpose}` : ''}`;
    };
    return {
      ...json,
      icons: await Promise.all(json.icons.map(load)),
      screenshots: await Promise.all(json.screenshots.map(async (s) => `${s.form_factor} ${await load(s)}`)),
      themeMeta: document.querySelector('meta[name=theme-color]').content,
    };
  });
  assert.deepEqual([manifest.id, manifest.name, manifest.display, manifest.start_url], ['./', 'Lagoral', 'standalone', './']);
  for (const size of ['192x192', '512x512']) assert.ok(manifest.icons.includes(`${size} ${size}`), size);
  assert.ok(manifest.icons.includes('512x512 512x512 maskable'));
  assert.equal(manifest.theme_color, manifest.themeMeta);
  // Each picture as large as the manifest says, one of each layout.
  assert.deepEqual(manifest.screenshots.map((s) => s.split(' ')[0]).sort(), ['narrow', 'wide']);
  for (const s of manifest.screenshots) {
    const [, said, loaded] = s.split(' ');
    assert.equal(said, loaded, s);
  }
  await page.close();
});
