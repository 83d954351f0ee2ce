// The tank in the page's address: the three texts in the fragment, so that a
// tank can be bookmarked, reloaded or sent to a friend. A plain number
// (60, 80,5, -3, 1e2) goes with "." as its mark and comes back in the
// opener's mark, so that a link made in one language opens the same tank in
// any other; any other text comes back as typed, through percent-encoding
// (a space is %20, an "x" in a text %78). Links that carry the sender's own
// mark (#80,5x35,2x45,7), as the page wrote them before, open the same way.
// Nothing leaves the browser: a fragment is never sent to a server.

// Digits with at most one mark (either of the two that languages use) and
// an exponent: what reads as the same number under either mark.
const kPlainNumber = /^[+-]?(?:\d+[.,]?\d*|[.,]\d+)(?:[eE][+-]?\d+)?$/;

const withMark = (text, from, to) => (from === to ? text : text.replace(from, to));

// ["80,5", "35,2", "45,7"] with the mark "," -> "80.5x35.2x45.7"
export function tankFragment(texts, mark = '.') {
  return texts.map((text) => {
    const plain = kPlainNumber.test(text) && !text.includes(mark === '.' ? ',' : '.');
    return encodeURIComponent(plain ? withMark(text, mark, '.') : text)
      .replaceAll('%2C', ',').replaceAll('x', '%78');
  }).join('x');
}

// "#80.5x35.2x45.7" with the mark "," -> ["80,5", "35,2", "45,7"]; null for
// a fragment that is not three texts (empty, two, four, or a broken escape).
export function tankFromFragment(hash, mark = '.') {
  const fragment = hash.startsWith('#') ? hash.slice(1) : hash;
  const parts = fragment.split('x');
  if (!fragment || parts.length !== 3) return null;
  try {
    return parts.map((part) => {
      const text = decodeURIComponent(part);
      return kPlainNumber.test(text) ? text.replace(/[.,]/, mark) : text;
    });
  } catch {
    return null;
  }
}
