// The window's behaviour. The page is already on the screen, whole, from its
// markup (written from the layout table); this binds the two commands to the
// core compiled to WebAssembly, shows errors in the error box, keeps the
// decimal mark of the browser's language and keeps the app for offline use.

import { loadCore } from './lagoral_core.mjs';
import { showHowComputed } from './how_computed.mjs';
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

// --- the error box -------------------------------------------------------

const errorBox = box('ErrorBox');
const errorText = box('ErrorBoxText');
let focusBeforeError = null;
let noticeAfterError = '';

// The message followed by its ending (a period, whatever the message ends
// with); the window waits. afterwards: what screen readers are told once the
// box is closed.
function showError(message, afterwards = '') {
  focusBeforeError = document.activeElement;
  noticeAfterError = afterwards;
  errorText.textContent = `${message}${errorText.dataset.ending}`;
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

// The address carries the tank as typed (no new history entry for it), so
// that a reload, a bookmark or a friend's link brings it back. Written once
// the figures are painted: the browser takes longer over a new address than
// over the whole calculation. Only the last of several waiting counts.
let addressWaiting = false;
let addressTexts = null;
function showTankInAddress(texts) {
  addressTexts = texts;
  if (addressWaiting) return;
  addressWaiting = true;
  requestAnimationFrame(() => setTimeout(() => {
    addressWaiting = false;
    const hash = addressTexts ? `#${tankFragment(addressTexts)}` : '';
    if (location.hash === hash) return;
    history.replaceState(history.state, '', `${location.pathname}${location.search}${hash}`);
  }, 0));
}

// Where the page is read: each figure's rule, and sharing the figures.
const howComputed = showHowComputed(form);
const sharing = shareFigures({
  button: box('btncompartilhar'), notice: box('CompartilharAviso'), tankOf: howComputed.tank,
});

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
  core.setDecimalMarkFromSeparator(browserSeparator());
  decimalMarkRead = true;
}

function btncalcClick(core) {
  if (!decimalMarkRead) readDecimalMark(core);
  notify('');
  const texts = inputs.map((input) => input.value);
  showTankInAddress(texts);
  const rewound = [];
  const error = core.calculate(texts[0], texts[1], texts[2], (name, text) => {
    const result = box(name);
    // A box that already shows exactly this text is left untouched.
    if (result.value !== text) result.value = text;
    if (scrolledBoxes.has(result) || result === document.activeElement) rewound.push(result);
  });
  for (const result of rewound) result.scrollLeft = 0;
  if (error) {
    howComputed.cleared();
    sharing.enable(false);
    showError(error.message, notices.stopped);
    return;
  }
  howComputed.calculated(core, texts);
  sharing.enable(true);
  notify(calculatedNotice());
}

function btnlimparClick() {
  notify('');
  for (const edit of emptiedByLimpar) edit.value = '';
  showTankInAddress(null);
  howComputed.cleared();
  sharing.enable(false);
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

// An address that names a tank opens with it calculated; any other starts
// the page as always.
function calculateTankOfAddress() {
  const tank = tankFromFragment(location.hash);
  if (!tank) return;
  inputs.forEach((input, i) => { input.value = tank[i]; });
  calcular();
}
calculateTankOfAddress();
window.addEventListener('hashchange', calculateTankOfAddress);

core = await loadCore({ wasmUrl: new URL('lagoral_core_module.wasm', import.meta.url) });
// A change of the browser's language stands for the desktop's settings notice.
window.addEventListener('languagechange', () => readDecimalMark(core));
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
  whenIdle(() => core.calculate('1', '1', '1', () => {}));
});

// The whole app is kept for offline use (sw.js); nothing else is stored.
if ('serviceWorker' in navigator && window.isSecureContext) {
  navigator.serviceWorker.register('sw.js').catch(() => {});
}
