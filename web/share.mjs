// "Compartilhar": the figures on the screen, a line each under the tank's
// title (lagoral-calc's writer, in its form for a message: a chat sets text
// in a face whose blanks line up nothing), with an address that brings that
// tank back, through the system's share sheet where there is one, else
// copied to the clipboard with a notice beside the button. The clipboard
// gets the same lines: what is pasted goes into a message as often.

const COPIED = 'Medidas copiadas. Cole numa mensagem para enviá-las.';
const NOT_COPIED = 'Não foi possível copiar as medidas.';

export function shareFigures({ button, notice, tankOf, addressOf }) {
  const say = (text) => {
    notice.textContent = '';
    requestAnimationFrame(() => { notice.textContent = text; });
  };
  button.addEventListener('click', async () => {
    const tank = tankOf();
    if (!tank) return;
    const { text } = tank;
    const title = text.slice(0, text.indexOf('\n'));
    const url = addressOf(tank.texts, tank.mark);
    if (navigator.share) {
      try {
        await navigator.share({ title, text, url });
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
