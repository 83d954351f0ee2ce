// "Calcular" and "Limpar" take the windows' steps, in their order: the same
// list of steps that the windows' one sequence is held to
// (tests/support/command_steps.tsv, tests/layout/commands_test.cpp), taken
// down from the page as it runs: each box's text set, each notice told, the
// focus put into a box, the error box opened.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { openWindow, siteAndBrowser, sourceDir, typeInto } from './support.mjs';

const session = siteAndBrowser({ lang: 'pt_BR.UTF-8' });

// The scenarios of the list, in order: the command, the dimensions typed
// before it, its steps.
function scenarios() {
  const list = [];
  const lines = readFileSync(path.join(sourceDir, 'tests/support/command_steps.tsv'), 'utf8').split('\n');
  for (const line of lines) {
    if (!line || line.startsWith('#')) continue;
    if (line.startsWith('\t')) list.at(-1).steps.push(line.slice(1));
    else {
      const [command, ...dimensions] = line.split('\t');
      list.push({ line, command, dimensions, steps: [] });
    }
  }
  return list;
}

// What the page cannot tell apart from the windows' steps: a box left as it
// was is a box not set, and its one kind of notice is told as any other.
const asThePageTakesThem = (steps) => steps
  .filter((step) => !step.startsWith('left '))
  .map((step) => step.replace(/^stopped /, 'tell '));

// Takes down the page's steps from here on, in window.commandSteps. The
// page withdraws a notice before each one it tells (so that the same one
// twice is told twice): the withdrawal just before a notice is left out.
// While the error box is open, and as it closes, nothing is taken down: the
// box gives the focus back as the desktop's does by itself.
function takeDownSteps() {
  const steps = [];
  let errorBoxOpen = false;
  const takeDown = (step) => {
    if (errorBoxOpen) return;
    if (step.startsWith('tell ') && steps.at(-1) === 'withdraw') steps.pop();
    steps.push(step);
  };
  window.commandSteps = steps;

  const value = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value');
  Object.defineProperty(HTMLInputElement.prototype, 'value', {
    ...value,
    set(text) {
      takeDown(`set ${this.id}=${text}`);
      value.set.call(this, text);
    },
  });
  const focus = HTMLElement.prototype.focus;
  HTMLElement.prototype.focus = function focusTakenDown(...options) {
    if (this instanceof HTMLInputElement) takeDown(`focus ${this.id}`);
    return focus.apply(this, options);
  };
  const notice = document.getElementById('ScreenReaderNotice');
  const content = Object.getOwnPropertyDescriptor(Node.prototype, 'textContent');
  Object.defineProperty(notice, 'textContent', {
    get() { return content.get.call(this); },
    set(text) {
      takeDown(text ? `tell ${text}` : 'withdraw');
      content.set.call(this, text);
    },
  });
  const errorBox = document.getElementById('ErrorBox');
  const errorText = document.getElementById('ErrorBoxText');
  const showModal = errorBox.showModal;
  errorBox.showModal = function showModalTakenDown() {
    const text = errorText.textContent;
    takeDown(`error ${text.slice(0, text.length - errorText.dataset.ending.length)}`);
    errorBoxOpen = true;
    return showModal.call(this);
  };
  // After the page's own handler, which gives the focus back.
  errorBox.addEventListener('close', () => { errorBoxOpen = false; });
}

// Presses the command's button, answers the error box if one opens, and
// waits for the notice told after it.
function press(button) {
  return new Promise((resolve) => {
    const twoFrames = () => requestAnimationFrame(() => requestAnimationFrame(resolve));
    document.getElementById(button).click();
    const errorBox = document.getElementById('ErrorBox');
    if (!errorBox.open) {
      twoFrames();
      return;
    }
    errorBox.addEventListener('close', twoFrames, { once: true });
    document.getElementById('ErrorBoxOK').click();
  });
}

test('the commands take the steps of the windows, in their order', async () => {
  const list = scenarios();
  assert.ok(list.length >= 5);
  const page = await openWindow(session.browser, session.site.origin);
  await page.evaluate(takeDownSteps);
  for (const { line, command, dimensions, steps } of list) {
    const [length, width, height] = dimensions;
    if (dimensions.length) {
      await typeInto(page, 'edt1', length);
      await typeInto(page, 'edt2', width);
      await typeInto(page, 'edt3', height);
    }
    await page.evaluate(() => { window.commandSteps.length = 0; });
    await page.evaluate(press, command === 'Calcular' ? 'btncalc' : 'btnlimpar');
    assert.deepEqual(await page.evaluate(() => [...window.commandSteps]), asThePageTakesThem(steps), line);
  }
  await page.close();
});
