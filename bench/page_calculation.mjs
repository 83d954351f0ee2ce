// One calculation through the web page's path, timed by a module of the
// page's own origin, as the page's script runs it: the bench adds it to the
// page (bench/web_page.mjs). Code that the browser's debugging protocol
// evaluates runs the same loop about twice as slowly, which would measure
// the protocol, not the page.
import { loadCore } from './lagoral_core.mjs';

const core = await loadCore({ wasmUrl: new URL('lagoral_core_module.wasm', import.meta.url) });
core.setDecimalMarkFromSeparator(',');
const runs = 2000;
const microseconds = [];
for (let round = 0; round < 41; round++) {
  const start = performance.now();
  for (let i = 0; i < runs; i++) core.calculate('80,5', '35,2', '45,7', () => {});
  microseconds.push(((performance.now() - start) * 1000) / runs);
}
// The first rounds run while the browser still compiles the core's code
// into its optimised form.
window.lagoralCalculationBench = microseconds.slice(10);
