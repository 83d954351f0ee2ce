// After one visit the app opens and calculates with no network.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openWindow, siteAndBrowser, typeInto } from './support.mjs';

const session = siteAndBrowser();

test('offline after one visit: opens and calculates', async () => {
  const page = await openWindow(session.browser, session.site.origin);
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller)
      await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
  });
  await page.setOfflineMode(true);
  await page.reload();
  await page.waitForSelector('html[data-ready]');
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
  await page.close();
});

test('installable: a manifest with the app\'s name, standalone, and icons that load', async () => {
  const page = await openWindow(session.browser, session.site.origin);
  const manifest = await page.evaluate(async () => {
    const href = document.querySelector('link[rel=manifest]').href;
    const json = await (await fetch(href)).json();
    const icons = await Promise.all(json.icons.map(async (icon) => {
      const image = new Image();
      image.src = new URL(icon.src, href);
      await image.decode();
      return `${icon.sizes} ${image.naturalWidth}x${image.naturalHeight}`;
    }));
    return { name: json.name, display: json.display, start: json.start_url, icons };
  });
  assert.deepEqual([manifest.name, manifest.display, manifest.start], ['Lagoral', 'standalone', './']);
  for (const size of ['192x192', '512x512']) assert.ok(manifest.icons.includes(`${size} ${size}`), size);
  await page.close();
});
