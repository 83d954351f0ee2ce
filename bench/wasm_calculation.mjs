// One calculation run in WebAssembly under node, as the web page makes it
// (lagoral_core.mjs: texts in, 28 result texts back through onResult),
// beside the native run on the x87 (lagoral_core_bench's BM_RunCalculation).
// Both in CPU time, which a busy machine disturbs less than wall time.
//
//   node bench/wasm_calculation.mjs [WEB_CORE_DIR [NATIVE_BENCH]]
//
// WEB_CORE_DIR: the web preset's build-web/web/core (built: cmake --build
// --preset web); NATIVE_BENCH: the dev preset's build/bench/lagoral_core_bench
// (left out when missing). Headless Chromium: bench/web_page.mjs.
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const sourceDir = new URL('..', import.meta.url).pathname;
const coreDir = resolve(process.argv[2] ?? join(sourceDir, 'build-web/web/core'));
const nativeBench = process.argv[3] ?? join(sourceDir, 'build/bench/lagoral_core_bench');

const { loadCore } = await import(pathToFileURL(join(coreDir, 'lagoral_core.mjs')));
const core = await loadCore({ wasmBytes: readFileSync(join(coreDir, 'lagoral_core_module.wasm')) });
core.setDecimalMarkFromSeparator(',');

// The native bench's tank, whose texts show its 40-bit store.
let characters = 0;
const keep = (name, text) => { characters += text.length; };
const cpuNanosecondsPerRun = (runs) => {
  const start = process.cpuUsage();
  for (let i = 0; i < runs; ++i) core.calculate('80,5', '35,2', '45,7', keep);
  const used = process.cpuUsage(start);
  return ((used.user + used.system) * 1000) / runs;
};
cpuNanosecondsPerRun(20000);  // compiled and warm
const batches = Array.from({ length: 15 }, () => cpuNanosecondsPerRun(10000)).sort((a, b) => a - b);
const wasm = batches[7];
if (characters === 0) throw new Error('no result texts');
console.log(`one calculation, WebAssembly under node ${process.version}: ${wasm.toFixed(0)} ns CPU ` +
  `(median of 15 batches; fastest ${batches[0].toFixed(0)} ns)`);

if (existsSync(nativeBench)) {
  const json = JSON.parse(execFileSync(nativeBench, ['--benchmark_filter=BM_RunCalculation$',
    '--benchmark_repetitions=5', '--benchmark_format=json'], { encoding: 'utf8' }));
  const median = json.benchmarks.find((b) => b.aggregate_name === 'median');
  const native = median.cpu_time * { ns: 1, us: 1e3, ms: 1e6 }[median.time_unit];
  console.log(`one calculation, native (x87):                ${native.toFixed(0)} ns CPU ` +
    `(WebAssembly ${(wasm / native).toFixed(2)} times as long)`);
} else {
  console.log(`no native bench at ${nativeBench} (cmake --build --preset dev --target lagoral_core_bench)`);
}
