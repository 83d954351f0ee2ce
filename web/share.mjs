// "Compartilhar": the figures of the last tank as lagoral-calc's table of
// them, with the page's address (which holds the tank), through the
// system's share sheet where there is one, else copied to the clipboard
// with a notice beside the button.

const COPIED = 'Medidas copiadas. Cole numa mensagem para enviá-las.';
const NOT_COPIED = 'Não foi possível copiar as medidas.';

export function shareFigures({ button, notice, tankOf }) {
  const say = (text) => {
    notice.textContent = '';
    requestAnimationFrame(() => { notice.textContent = text; });
  };
  button.addEventListener('click', async () => {
    const tank = tankOf();
    if (!tank) return;
    const { text } = tank.core.plainText(...tank.texts);
    const url = location.href;
    if (navigator.share) {
      try {
        await navigator.share({ title: document.title, text, url });
        return;
      } catch (error) {
        // The keeper closed the sheet: nothing to do.
        if (error.name === 'AbortError') return;
      }
    }
    try {
      await navigator.clipboard.writeText(`${text}\n${url}\n`);
      say(COPIED);
    } catch {
      say(NOT_COPIED);
    }
  });
  return {
    enable(enabled) {
      button.disabled = !enabled;
      if (!enabled) notice.textContent = '';
    },
  };
}
