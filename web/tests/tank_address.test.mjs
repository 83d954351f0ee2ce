// The tank's texts in the address and back: plain numbers in any language's
// decimal mark, every other text exactly as typed.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { tankFragment, tankFromFragment } from '../tank_address.mjs';

test('a tank comes back the same in either mark, other texts as typed', () => {
  // texts as typed, the sender's mark, the fragment, the texts an opener
  // with the other mark gets
  const cases = [
    [['60', '30', '40'], ',', '60x30x40', '.', ['60', '30', '40']],
    [['80,5', '35,2', '45,7'], ',', '80.5x35.2x45.7', '.', ['80.5', '35.2', '45.7']],
    [['80.5', '35.2', '45.7'], '.', '80.5x35.2x45.7', ',', ['80,5', '35,2', '45,7']],
    [['-3', '1e2', '+2,5E-1'], ',', '-3x1e2x%2B2.5E-1', '.', ['-3', '1e2', '+2.5E-1']],
    [[',5', '5,', '5'], ',', '.5x5.x5', '.', ['.5', '5.', '5']],
    // Not plain numbers: as typed, whatever the mark.
    [[' 60 ', '', '1,2,3'], ',', '%2060%20xx1,2,3', '.', [' 60 ', '', '1,2,3']],
    [['1x2', 'X', '%'], '.', '1%782xXx%25', ',', ['1x2', 'X', '%']],
    [['60#', 'água', '3 0'], ',', '60%23x%C3%A1guax3%200', '.', ['60#', 'água', '3 0']],
  ];
  for (const [texts, mark, fragment, otherMark, opened] of cases) {
    assert.equal(tankFragment(texts, mark), fragment, texts.join(' '));
    assert.deepEqual(tankFromFragment(`#${fragment}`, mark), texts, fragment);
    assert.deepEqual(tankFromFragment(`#${fragment}`, otherMark), opened, fragment);
  }
});

test('links that carry the sender\'s mark open in the opener\'s', () => {
  for (const [hash, mark, texts] of [
    ['#80,5x35,2x45,7', '.', ['80.5', '35.2', '45.7']],
    ['#80,5x35,2x45,7', ',', ['80,5', '35,2', '45,7']],
    ['#80.5x35.2x45.7', ',', ['80,5', '35,2', '45,7']],
    ['#60,5x%2030x40', '.', ['60.5', ' 30', '40']],
  ]) {
    assert.deepEqual(tankFromFragment(hash, mark), texts, `${hash} ${mark}`);
  }
});

test('a fragment that is not three texts is no tank', () => {
  for (const hash of ['', '#', '#60', '#60x30', '#60x30x40x50', '#60x30x%E0%A4%A', '#60x%x40']) {
    assert.equal(tankFromFragment(hash, ','), null, hash);
  }
});
