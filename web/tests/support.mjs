// What the browser tests share: the built site served from this process on a
// free port of localhost, Debian's chromium driven by puppeteer-core, and
// the facts the tests check against, read from the C++ tests' own lists.
//
// LAGORAL_SITE           the site folder (web/build-site.sh)
// LAGORAL_RENDER_WINDOW  lagoral-render-window, the Qt window's own renderer
// LAGORAL_OUTPUT         where screenshots go (default: beside the site)

import { readFileSync, mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import http from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before } from 'node:test';
import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const sourceDir = path.resolve(here, '../..');
export const siteDir = path.resolve(process.env.LAGORAL_SITE ?? path.join(sourceDir, 'build-web/site'));
export const renderWindow = process.env.LAGORAL_RENDER_WINDOW ??
  path.join(sourceDir, 'build/tools/lagoral-render-window');
export const outputDir = path.resolve(process.env.LAGORAL_OUTPUT ?? path.join(siteDir, '../web-tests'));
mkdirSync(outputDir, { recursive: true });

const types = {
  '.html': 'text/html; charset=utf-8', '.css': 'text/css', '.mjs': 'text/javascript',
  '.js': 'text/javascript', '.wasm': 'application/wasm', '.woff': 'font/woff',
  '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml', '.png': 'image/png',
  '.bmp': 'image/bmp', '.md': 'text/plain', '.txt': 'text/plain',
};

// The site on http://localhost:PORT, as a static host serves it; rewrite,
// if given, may change a file's bytes as they go out (a new version).
export async function serveSite({ rewrite = (file, body) => body } = {}) {
  const server = http.createServer((request, response) => {
    let file = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    if (file.endsWith('/')) file += 'index.html';
    const full = path.join(siteDir, path.normalize(file));
    if (!full.startsWith(siteDir + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    let body;
    try {
      body = readFileSync(full);
    } catch {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'content-type': types[path.extname(full)] ?? 'application/octet-stream' });
    response.end(rewrite(file, body));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { origin: `http://localhost:${server.address().port}`, close: () => server.close() };
}

// Headless chromium with a fresh profile; env gives its language (LANG).
export async function launchBrowser({ lang = 'pt_BR.UTF-8' } = {}) {
  const profile = mkdtempSync(path.join(tmpdir(), 'lagoral-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.LAGORAL_CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    env: { ...process.env, LANG: lang, LANGUAGE: '', LC_ALL: '' },
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// The site served and one browser for the tests of a file: both opened before
// its first test and closed after its last; read them inside the tests.
export function siteAndBrowser(options) {
  const session = { site: null, browser: null };
  before(async () => {
    session.site = await serveSite();
    session.browser = await launchBrowser(options);
  });
  after(async () => {
    await session.browser?.close();
    session.site?.close();
  });
  return session;
}

// A page of the site at the window's size, ready for "Calcular".
export async function openWindow(browser, origin, { width = 693, height = 560, scale = 1 } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width, height, deviceScaleFactor: scale });
  await page.goto(`${origin}/`);
  await page.waitForSelector('html[data-ready]');
  await page.evaluate(() => document.fonts.ready);
  return page;
}

// A list of strings from a C++ test header: `kName = { "a", "b", ... };`, or
// `kName = std::to_array<...>({ "a", ... });`.
export function stringList(header, name) {
  const text = readFileSync(path.join(sourceDir, header), 'utf8');
  const match = new RegExp(`${name}\\s*=\\s*(?:std::to_array<[^>]*>\\()?\\{([^;]*)\\}\\)?;`).exec(text);
  if (!match) throw new Error(`${name} not found in ${header}`);
  return [...match[1].replace(/\/\/[^\n]*/g, '').matchAll(/"((?:[^"\\]|\\.)*)"/g)].map((m) => m[1]);
}

// The example tanks' data file: one line per result box in run order, the
// box then the texts of the two tanks (tests/support/example_tanks.tsv).
const kExampleTanks = { kTank60x30x40: 1, kTank80x35x45: 2 };

// Result texts of a tank, by box name, with the given decimal mark.
export function exampleTank(name, mark) {
  const column = kExampleTanks[name];
  if (!column) throw new Error(`no example tank ${name}`);
  const rows = readFileSync(path.join(sourceDir, 'tests/support/example_tanks.tsv'), 'utf8')
    .split('\n').filter((line) => line && !line.startsWith('#')).map((line) => line.split('\t'));
  return Object.fromEntries(rows.map((row) => [row[0], row[column].replaceAll(',', mark)]));
}

export const tabOrder = () => stringList('tests/support/tab_order.h', 'kTabOrder');

// Types into a box as a user does: focus by a click, whole text replaced.
export async function typeInto(page, name, text) {
  await page.click(`#${name}`, { clickCount: 3 });
  await page.keyboard.press('End');
  await page.keyboard.down('Shift');
  await page.keyboard.press('Home');
  await page.keyboard.up('Shift');
  await page.keyboard.press('Backspace');
  if (text) await page.keyboard.type(text);
}

export const boxTexts = (page) => page.evaluate(() =>
  Object.fromEntries([...document.querySelectorAll('input')].map((e) => [e.id, e.value])));

// The controls seen at the corners and the middle of a control's rectangle
// (just inside it), topmost first: a covered control is not among them.
export const seenOver = (page, name) => page.evaluate((id) => {
  const r = document.getElementById(id).getBoundingClientRect();
  const points = [[r.left + 1, r.top + 1], [r.right - 1, r.top + 1], [r.left + 1, r.bottom - 1],
    [r.right - 1, r.bottom - 1], [(r.left + r.right) / 2, (r.top + r.bottom) / 2]];
  return [...new Set(points.map(([x, y]) => document.elementFromPoint(x, y)?.closest('[id]')?.id))];
}, name);
