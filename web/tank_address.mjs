// The tank in the page's address: the three texts as typed, in the
// fragment, so that a tank can be bookmarked, reloaded or sent to a friend.
// Readable where it can be (#60x30x40, #80,5x35,2x45,7); any other text
// round-trips through percent-encoding (a space is %20, an "x" in a text
// %78). Nothing leaves the browser: a fragment is never sent to a server.

// "60", "30", "40" -> "60x30x40"
export function tankFragment(texts) {
  return texts.map((text) => encodeURIComponent(text)
    .replaceAll('%2C', ',').replaceAll('x', '%78')).join('x');
}

// "#60x30x40" -> ["60", "30", "40"]; null for a fragment that is not three
// texts (empty, two, four, or a broken escape).
export function tankFromFragment(hash) {
  const fragment = hash.startsWith('#') ? hash.slice(1) : hash;
  const parts = fragment.split('x');
  if (!fragment || parts.length !== 3) return null;
  try {
    return parts.map((part) => decodeURIComponent(part));
  } catch {
    return null;
  }
}
