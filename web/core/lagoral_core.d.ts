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
  // the mark now in use.
  setDecimalMarkFromSeparator(separator: string): string;
  // The mark in use, one character ("." until set).
  decimalMark(): string;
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
