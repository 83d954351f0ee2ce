// The tank's texts in the address and back, exactly as typed.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { tankFragment, tankFromFragment } from '../tank_address.mjs';

test('every text comes back as typed, readable where it can be', () => {
  const cases = [
    [['60', '30', '40'], '60x30x40'],
    [['80,5', '35,2', '45,7'], '80,5x35,2x45,7'],
    [['80.5', '1e2', '-3'], '80.5x1e2x-3'],
    [[' 60 ', '', '+30'], '%2060%20xx%2B30'],
    [['1x2', 'X', '%'], '1%782xXx%25'],
    [['60#', 'água', '3 0'], '60%23x%C3%A1guax3%200'],
  ];
  for (const [texts, fragment] of cases) {
    assert.equal(tankFragment(texts), fragment);
    assert.deepEqual(tankFromFragment(`#${fragment}`), texts);
  }
});

test('a fragment that is not three texts is no tank', () => {
  for (const hash of ['', '#', '#60', '#60x30', '#60x30x40x50', '#60x30x%E0%A4%A', '#60x%x40']) {
    assert.equal(tankFromFragment(hash), null, hash);
  }
});
