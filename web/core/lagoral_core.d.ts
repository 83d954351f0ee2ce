// The calculation core as the web page sees it (lagoral_core.mjs). Every text
// crosses as UTF-8; the core keeps the stored dimensions and the decimal mark
// between calls, as the desktop program does for the life of its window.

export type ErrorClass = 'EConvertError' | 'EOverflow' | 'EZeroDivide' | 'EInvalidOp';

export interface RunError {
  errorClass: ErrorClass;
  // The desktop's message, without the period the error box appends.
  message: string;
}

export interface Core {
  // Applies the desktop's rule to a separator from Intl.NumberFormat (which
  // may be "", longer than one character, or not ASCII): it is used when it
  // is one character that means nothing else in a number, else ".". Returns
  // the mark now in use ("." until this is called), which the caller keeps:
  // the core is not asked for it again.
  setDecimalMarkFromSeparator(separator: string): string;
  // The run of "Calcular". onResult gets each result box's name and text in
  // run order, once the run is over. Returns null, or the first error: the
  // results before it were reported, the dimensions converted before it
  // stay stored. Throws only when memory runs out, or when onResult calls
  // the core again.
  calculate(length: string, width: string, height: string,
            onResult: (name: string, text: string) => void): RunError | null;
  // The 28 result box names in run order.
  readonly resultNames: readonly string[];
}

// In the browser give the URL of lagoral_core_module.wasm (by default the one
// beside this module), compiled as it streams in; under node give its bytes.
export function loadCore(options?: { wasmUrl?: string | URL; wasmBytes?: BufferSource }):
  Promise<Core>;

// One run for all a page needs of a tank: the figures, and, when asked
// for, each result's rule worked for the tank and the figures as text for a
// person, written as the run goes (as far as it got before an error). The
// run is calculate's: it replaces the stored dimensions too.
export interface Core {
  run(length: string, width: string, height: string,
      parts?: { rules?: boolean; text?: 'table' | 'lines' | null }): {
    figures: readonly { name: string; text: string }[];
    error: RunError | null;
    // With rules: each result in run order (else null).
    rules: readonly Explanation[] | null;
    // With text: 'table', what `lagoral-calc` prints; 'lines', the same
    // writer's form for a message, its first line the tank's title
    // ("Aquário 60 × 30 × 40 cm"), then a line per figure. Else null.
    text: string | null;
  };
}

// The same texts, each by a run of its own (run gives them in one).
export interface Core {
  // Exactly what `lagoral-calc LENGTH WIDTH HEIGHT` prints, with the mark in
  // use: the tank's line, then each group of figures under its heading.
  plainText(length: string, width: string, height: string):
    { text: string; error: RunError | null };
  // Each result in run order, with its rule worked for this tank.
  explain(length: string, width: string, height: string):
    { explanations: Explanation[]; error: RunError | null };
}

export interface Explanation {
  // The result box and its text, as calculate gives them.
  name: string;
  text: string;
  // The rule in a keeper's words (pt-BR): "o filtro faz passar 5 volumes do
  // aquário por hora".
  rule: string;
  // Over the tank's figures (comprimento, largura, altura, superfície,
  // volume): "volume × 5".
  formula: string;
  // With this tank's numbers, written as the results are; the last ends on
  // text: ["72 × 5 = 360"]. A formula without an operation has one step,
  // "volume = 72".
  steps: readonly string[];
  // For a count (cm of fish, catfish, plants, turtles), the figure rounded
  // down ("2" for "2,25"); else null.
  whole: string | null;
  // Whether the steps show a dimension the core did not store as the number
  // typed: a six-byte real keeps 35,2 as 35,2000000000116 (and 1E-40 as 0),
  // 60 exactly. Only formulas that name a dimension show it.
  dimensionNotAsRead: boolean;
}
