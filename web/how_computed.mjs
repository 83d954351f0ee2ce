// "Como calculamos": each result row opens to its rule and formula (in the
// markup) and the steps with the tank's own numbers, which the core worked
// in the run of the last "Calcular", written once a row is first opened.

export function showHowComputed(form) {
  const rows = new Map([...form.querySelectorAll('details.hw')].map((d) => [d.dataset.result, d]));
  let tank = null;       // the last Calcular that ended well: { texts, mark, rules, text }
  let written = false;   // its steps are in the rows

  const write = () => {
    if (written || !tank) return;
    written = true;
    for (const { name, steps, whole } of tank.rules) {
      const row = rows.get(name);
      if (!row) continue;
      const stepsLine = row.querySelector('.steps');
      stepsLine.querySelectorAll('.step').forEach((s) => s.remove());
      for (const step of steps) {
        const line = document.createElement('span');
        line.className = 'step';
        line.textContent = step;
        stepsLine.append(line);
      }
      stepsLine.hidden = steps.length === 0;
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
    for (const row of rows.values()) {
      row.querySelector('.steps').hidden = true;
      const wholeLine = row.querySelector('.whole');
      if (wholeLine) wholeLine.hidden = true;
    }
  };

  for (const row of rows.values()) row.addEventListener('toggle', () => { if (row.open) write(); });

  return {
    // A tank calculated without error: rows already open show its steps.
    calculated(shown) {
      tank = shown;
      forget();
      if ([...rows.values()].some((row) => row.open)) write();
    },
    // Emptied, or ended on an error: the rules stay, the numbers go.
    cleared() {
      tank = null;
      forget();
    },
    tank: () => tank,
  };
}
