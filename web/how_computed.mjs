// "Como calculamos": each result row opens to its rule and formula (in the
// markup) and the steps with the tank's own numbers, which the core worked
// in the run of the last "Calcular", written once a row is first opened.

export function showHowComputed(form) {
  const rows = new Map([...form.querySelectorAll('details.hw')].map((d) => [d.dataset.result, d]));
  // Why a dimension in the steps is not quite as typed: one note for the
  // page, under the steps of the last row opened that shows such a number.
  const note = form.querySelector('#NotaContas');
  // The rows whose steps show a dimension the core stored not quite as
  // typed (35,2 is worked as 35,2000000000116): the core says which.
  const notAsTyped = new Set();
  let tank = null;       // the last Calcular that ended well: { texts, mark, rules, text }
  let written = false;   // its steps are in the rows

  const write = () => {
    if (written || !tank) return;
    written = true;
    notAsTyped.clear();
    for (const { name, steps: worked, whole, dimensionNotAsRead } of tank.rules) {
      const row = rows.get(name);
      if (!row) continue;
      if (dimensionNotAsRead) notAsTyped.add(row);
      const stepsLine = row.querySelector('.steps');
      stepsLine.querySelectorAll('.step').forEach((s) => s.remove());
      for (const step of worked) {
        const line = document.createElement('span');
        line.className = 'step';
        line.textContent = step;
        stepsLine.append(line);
      }
      stepsLine.hidden = worked.length === 0;
      const wholeLine = row.querySelector('.whole');
      if (wholeLine) {
        wholeLine.querySelector('span').textContent = whole ?? '';
        wholeLine.hidden = whole === null;
      }
    }
  };
  const forget = () => {
    if (!written) return;  // nothing shown: the markup starts with the numbers hidden
    written = false;
    note.hidden = true;
    for (const row of rows.values()) {
      row.querySelector('.steps').hidden = true;
      const wholeLine = row.querySelector('.whole');
      if (wholeLine) wholeLine.hidden = true;
    }
  };

  const explainStored = (row) => {
    if (!tank || !notAsTyped.has(row)) return;
    row.append(note);
    note.hidden = false;
  };

  for (const row of rows.values()) {
    row.addEventListener('toggle', () => {
      if (!row.open) return;
      write();
      explainStored(row);
    });
  }

  return {
    // A tank calculated without error: rows already open show its steps.
    calculated(shown) {
      tank = shown;
      forget();
      const open = [...rows.values()].filter((row) => row.open);
      if (open.length) write();
      if (open.length) explainStored(open.at(-1));
    },
    // Emptied, or ended on an error: the rules stay, the numbers go.
    cleared() {
      tank = null;
      forget();
    },
    tank: () => tank,
  };
}
