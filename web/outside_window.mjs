// Outside the window's frame, on a desktop: the figures whole with their
// rules, which is the reading layout (reading.css) on demand, and printing
// them. The list is the window's own elements laid out to read, so it shows
// what the boxes show, whatever the last command did; the window comes
// back as it was left.

const printing = matchMedia('print');

// Where the page is read: where reading.css's own media says (a phone, a
// tablet, a narrow window, paper), or on a desktop that chose the list.
// Tells "change" when either changes.
export class ReadingLayout extends EventTarget {
  #sheet;
  #own;
  #native;
  #chosen = false;

  constructor({ sheet, button }) {
    super();
    this.#sheet = sheet;
    this.#own = sheet.media;
    this.#native = matchMedia(this.#own);
    // The switch moves with the layout (the list puts it at the top): it
    // stays in sight, where the keyboard's focus is.
    button.addEventListener('click', () => {
      this.#chosen = !this.#chosen;
      this.#follow();
      button.scrollIntoView({ block: 'nearest' });
    });
    // Where the page is read anyway there is nothing to choose, and the
    // list stays chosen for when there is room for the window again.
    this.#native.addEventListener('change', () => this.#follow());
  }

  get matches() {
    return this.#chosen || this.#native.matches;
  }

  #follow() {
    // Paper gets the plan whichever is chosen: the screen is left as it is,
    // not shown as the window for a frame once the printing is done.
    if (printing.matches) return;
    const list = this.#chosen && !this.#native.matches;
    document.documentElement.classList.toggle('lista', list);
    this.#sheet.media = list ? 'all' : this.#own;
    this.dispatchEvent(new Event('change'));
  }
}

// "Imprimir": the plan on one page (print.css), offered once there are
// figures, as "Compartilhar" is.
export function printFigures(button) {
  button.addEventListener('click', () => print());
  return {
    enable(enabled) {
      button.disabled = !enabled;
    },
  };
}
