// The window's behaviour. The page is already on the screen, whole, from its
// markup (written from the layout table); this binds the two commands to the
// core compiled to WebAssembly, shows errors in the error box, keeps the
// decimal mark of the browser's language and keeps the app for offline use.

import { loadCore } from './lagoral_core.mjs';
import { showHowComputed } from './how_computed.mjs';
import { ReadingLayout, printFigures } from './outside_window.mjs';
import { shareFigures } from './share.mjs';
import { tankFragment, tankFromFragment } from './tank_address.mjs';

const form = document.getElementById('Form1');
const box = (name) => document.getElementById(name);

// What screen readers are told once a command has done its work (each box
// tells of its own change, but they speak only the focused one's): the
// windows' notices, which the page carries as data.
const notice = box('ScreenReaderNotice');
const notices = notice.dataset;
const calculatedNotice = () =>
  `${notices.calculatedBefore}${box(notices.calculatedBox).value}${notices.calculatedAfter}`;

function notify(text) {
  // Emptied first, so that the same notice twice is told twice.
  notice.textContent = '';
  if (text) requestAnimationFrame(() => { notice.textContent = text; });
}

// The decimal separator of the browser's language, as the system's settings
// give it on the desktop; the core applies the desktop's rule to it.
function browserSeparator() {
  const part = new Intl.NumberFormat().formatToParts(1.5).find((p) => p.type === 'decimal');
  return part ? part.value : '';
}

// One screen pixel in CSS pixels, for the window's place (lagoral.css): at a
// ratio that is not whole (a zoom of 110 %, a screen of ratio 1.25) whole CSS
// pixels fall between screen pixels. Followed as the ratio changes: a zoom
// resizes the page, a move to another screen changes its resolution. Only
// the window at its places needs it: where the page is read (a phone), a
// change of it would have the browser restyle every element for nothing
// while the page starts.
const devicePixel = new CSSStyleSheet();
let ratioFollowed = 0;
function followDevicePixel() {
  if (readingLayout.matches) {
    ratioFollowed = 0;  // followed again once the window shows
    return;
  }
  const ratio = devicePixelRatio;
  if (ratio === ratioFollowed) return;
  if (!document.adoptedStyleSheets.includes(devicePixel))
    document.adoptedStyleSheets = [...document.adoptedStyleSheets, devicePixel];
  ratioFollowed = ratio;
  devicePixel.replaceSync(`:root { --device-pixel: ${1 / ratio}px; }`);
  matchMedia(`(resolution: ${ratio}dppx)`).addEventListener('change', followDevicePixel, { once: true });
}
window.addEventListener('resize', followDevicePixel);

// --- the error box -------------------------------------------------------

const errorBox = box('ErrorBox');
const errorText = box('ErrorBoxText');
const errorHint = box('ErrorBoxHint');

// Where the page is read (reading.css's own media): a phone, a tablet, a
// narrow window, paper; or a desktop that chose the figures whole.
const readingLayout = new ReadingLayout({
  sheet: document.querySelector('link[href="reading.css"]'), button: box('btnmedidas'),
});
followDevicePixel();
readingLayout.addEventListener('change', followDevicePixel);
// The decimal mark the core reads and writes with, as it handed it back.
let decimalMark = '.';
let focusBeforeError = null;
let noticeAfterError = '';

// The message followed by its ending (a period, whatever the message ends
// with); the window waits. afterwards: what screen readers are told once the
// box is closed. Where the page is read, a line in Portuguese under the
// message says what to do about an error of the calculation.
function showError(message, afterwards = '', errorClass = '') {
  focusBeforeError = document.activeElement;
  noticeAfterError = afterwards;
  errorText.textContent = `${message}${errorText.dataset.ending}`;
  const hint = errorClass && readingLayout.matches ? errorHint.dataset[errorClass.toLowerCase()] : '';
  errorHint.textContent = hint ? hint.replaceAll('%s', decimalMark) : '';
  errorBox.showModal();
  box('ErrorBoxOK').focus();
}

box('ErrorBoxOK').addEventListener('click', () => errorBox.close());
// Escape closes the box by itself (cancel); either way the focus goes back.
errorBox.addEventListener('close', () => {
  if (focusBeforeError && focusBeforeError.isConnected) focusBeforeError.focus();
  focusBeforeError = null;
  notify(noticeAfterError);
  noticeAfterError = '';
});

// --- the commands ----------------------------------------------------------

const inputs = form.dataset.inputs.split(' ').map(box);
const emptiedByLimpar = form.dataset.limpar.split(' ').map(box);

// The address carries the tank on the screen (no new history entry for it),
// so that a reload, a bookmark or a friend's link brings it back, and no tank
// when the screen shows none (emptied, or a run that failed). Written once
// the figures are painted: the browser takes longer over a new address than
// over the whole calculation. Only the last of several waiting counts.
let addressWaiting = false;
let addressTexts = null;
let addressMark = '.';
function showTankInAddress(texts, mark = '.') {
  addressTexts = texts;
  addressMark = mark;
  if (addressWaiting) return;
  addressWaiting = true;
  requestAnimationFrame(() => setTimeout(() => {
    addressWaiting = false;
    const hash = addressTexts ? `#${tankFragment(addressTexts, addressMark)}` : '';
    if (location.hash === hash) return;
    history.replaceState(history.state, '', `${location.pathname}${location.search}${hash}`);
  }, 0));
}

// Where the page is read: each figure's rule, and sharing the figures;
// outside the window too, sharing and printing them. Offered only while
// the boxes show a tank's figures.
const howComputed = showHowComputed(form);
// The address that brings a tank back, whatever the page's address says now.
const addressOf = (texts, mark) =>
  `${location.origin}${location.pathname}${location.search}#${tankFragment(texts, mark)}`;
const sharedFrom = (button, notice) =>
  shareFigures({ button, notice, tankOf: howComputed.tank, addressOf });
const plan = [
  sharedFrom(box('btncompartilhar'), box('CompartilharAviso')),
  sharedFrom(box('btnbarracompartilhar'), box('BarraAviso')),
  printFigures(box('btnimprimir')),
];
const sharing = { enable: (enabled) => plan.forEach((offer) => offer.enable(enabled)) };

// Each box shows the beginning of its figure. Only a box the keeper has
// scrolled can show another part (the browser sets a box back when it loses
// the focus): those are tracked and set back, so that "Calcular" never makes
// the browser lay the page out before its frame. Scroll events come with the
// next frame, so the box the keeper is in may have scrolled unannounced: it
// is set back too.
const scrolledBoxes = new Set();
form.addEventListener('scroll', (event) => {
  const target = event.target;
  if (!(target instanceof HTMLInputElement)) return;
  if (target.scrollLeft !== 0) scrolledBoxes.add(target);
  else scrolledBoxes.delete(target);
}, true);

// The browser's number format takes tens of milliseconds to start (it loads
// its language's data), longer than the rest of the page's start: the mark
// is read once the page is ready and idle, or by a "Calcular" that comes
// first.
let decimalMarkRead = false;
function readDecimalMark(core) {
  decimalMark = core.setDecimalMarkFromSeparator(browserSeparator());
  decimalMarkRead = true;
}

// The page as it opens: every box empty, no figures to explain or share, no
// tank in the address.
function showNoTank() {
  for (const edit of emptiedByLimpar) edit.value = '';
  showTankInAddress(null);
  howComputed.cleared();
  sharing.enable(false);
}

// "Calcular". For a tank from the address, a run that fails shows nothing of
// it: the page stays as it opens.
function btncalcClick(core, { fromAddress = false } = {}) {
  if (!decimalMarkRead) readDecimalMark(core);
  notify('');
  const texts = inputs.map((input) => input.value);
  // One run gives the figures, their rules worked for the tank and the text
  // that shares them: nothing runs again for the same tank.
  const run = core.run(texts[0], texts[1], texts[2], { rules: true, text: 'lines' });
  const { error } = run;
  if (error && fromAddress) {
    showNoTank();
    return;
  }
  const rewound = [];
  for (const { name, text } of run.figures) {
    const result = box(name);
    // A box that already shows exactly this text is left untouched.
    if (result.value !== text) result.value = text;
    if (scrolledBoxes.has(result) || result === document.activeElement) rewound.push(result);
  }
  for (const result of rewound) result.scrollLeft = 0;
  if (error) {
    showTankInAddress(null);
    howComputed.cleared();
    sharing.enable(false);
    showError(error.message, notices.stopped, error.errorClass);
    return;
  }
  showTankInAddress(texts, decimalMark);
  howComputed.calculated({ texts, mark: decimalMark, rules: run.rules, text: run.text });
  sharing.enable(true);
  notify(calculatedNotice());
}

function btnlimparClick() {
  notify('');
  showNoTank();
  // The box takes the focus only if it, and what holds it, can.
  const focused = box(form.dataset.limparFocus);
  const needs = form.dataset.focusNeeds.split(' ').map(box);
  if (needs.some((e) => e.disabled || !e.checkVisibility())) {
    showError(form.dataset.cannotFocus);
    return;
  }
  focused.focus();
  notify(notices.cleared);
}

// --- the keyboard ----------------------------------------------------------

// Tab goes round as on the window: from the window's last stop to its first
// (data-tab-next) and back (data-tab-previous), which the page carries as
// data. Where the reading layout adds stops of its own after the last
// ("Como calculamos", "Compartilhar"), it goes round from the last one
// shown.
const shownStops = () => [...form.querySelectorAll('input, button, summary')]
  .filter((stop) => !stop.disabled && stop.checkVisibility());
const wrapsForward = form.querySelector('[data-tab-next]');
const wrapsBackward = form.querySelector('[data-tab-previous]');
form.addEventListener('keydown', (event) => {
  if (event.key !== 'Tab' || event.altKey || event.ctrlKey || event.metaKey) return;
  const stops = shownStops();
  const last = stops[stops.length - 1];
  let to = null;
  if (!event.shiftKey && document.activeElement === last) to = box(wrapsForward.dataset.tabNext);
  else if (event.shiftKey && document.activeElement === wrapsBackward) {
    to = last === wrapsForward ? box(wrapsBackward.dataset.tabPrevious) : last;
  }
  if (!to) return;
  event.preventDefault();
  to.focus();
});

// Where the page is read, a figure is there to read and copy: a tap on it
// brings up no keyboard (the window's result boxes stay editable, as ever).
// The phone keyboard's Enter goes on from one dimension to the next, and
// from the last presses "Calcular", which takes the focus and puts the
// keyboard away over the figures: on the window, Enter presses nothing.
const resultBoxes = emptiedByLimpar.filter((edit) => !inputs.includes(edit));
function followReadingLayout() {
  for (const result of resultBoxes) result.inputMode = readingLayout.matches ? 'none' : 'decimal';
}
followReadingLayout();
readingLayout.addEventListener('change', followReadingLayout);
form.addEventListener('keydown', (event) => {
  const at = inputs.indexOf(event.target);
  if (event.key !== 'Enter' || at < 0 || !readingLayout.matches || event.isComposing) return;
  event.preventDefault();
  if (at + 1 < inputs.length) {
    inputs[at + 1].focus();
    inputs[at + 1].select();
  } else {
    box('btncalc').focus();
    calcular();
  }
});

// A box entered other than by the mouse shows its whole text selected.
let pointerFocus = false;
form.addEventListener('pointerdown', () => { pointerFocus = true; }, true);
form.addEventListener('focusin', (event) => {
  const target = event.target;
  if (target instanceof HTMLInputElement && !pointerFocus) target.select();
  pointerFocus = false;
});
form.addEventListener('pointerup', () => { pointerFocus = false; }, true);

// --- start ------------------------------------------------------------------

// The commands work from the first moment: "Calcular" pressed while the core
// is still on its way runs as soon as the core is there.
let core = null;
let calcularWaiting = false;
const calcular = () => { if (core) btncalcClick(core); else calcularWaiting = true; };
for (const button of form.querySelectorAll('button[data-command]')) {
  button.addEventListener('click', button.dataset.command === 'Calcular' ? calcular : btnlimparClick);
}
performance.mark('lagoral-commands');

// An address that names a tank opens with it calculated, its numbers in this
// browser's decimal mark (read first); an address that names no tank the
// page can calculate leaves the page as it opens, with no tank in the
// address. Changed while the page is open, the same.
function openTankOfAddress({ opening = false } = {}) {
  // Without a fragment there is no tank, and the mark is read once the page
  // is idle: not while it starts.
  let tank = null;
  if (location.hash) {
    if (!decimalMarkRead) readDecimalMark(core);
    tank = tankFromFragment(location.hash, decimalMark);
  }
  if (tank) {
    inputs.forEach((input, i) => { input.value = tank[i]; });
    btncalcClick(core, { fromAddress: true });
  } else if (opening) {
    // Whatever the keeper typed while the page opened stays.
    if (location.hash) showTankInAddress(null);
  } else {
    showNoTank();
  }
}

core = await loadCore({ wasmUrl: new URL('lagoral_core_module.wasm', import.meta.url) });
// A change of the browser's language stands for the desktop's settings notice.
window.addEventListener('languagechange', () => readDecimalMark(core));
openTankOfAddress({ opening: true });
window.addEventListener('hashchange', () => openTankOfAddress());
if (calcularWaiting) btncalcClick(core);
document.documentElement.dataset.ready = '';
performance.mark('lagoral-ready');

// While the keeper is still typing: the decimal mark, then one run of the
// core, whose code the browser compiles as it first runs, so that the first
// "Calcular" is as quick as any.
const whenIdle = (work) => {
  if ('requestIdleCallback' in window) requestIdleCallback(work, { timeout: 1000 });
  else setTimeout(work, 0);
};
whenIdle(() => {
  if (!decimalMarkRead) readDecimalMark(core);
  whenIdle(() => core.run('1', '1', '1', { rules: true, text: 'lines' }));
});

// The whole app is kept for offline use (sw.js); nothing else is stored.
if ('serviceWorker' in navigator && window.isSecureContext) {
  navigator.serviceWorker.register('sw.js').catch(() => {});
}
