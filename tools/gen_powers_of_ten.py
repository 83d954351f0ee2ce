#!/usr/bin/env python3
"""Prints the powers-of-ten tables of core/src/powers_of_ten.cpp: each entry is
the extended (64-bit significand) nearest to its power of ten, ties to even,
computed exactly with Python's integers. With --reciprocals it prints the
reciprocal constants of the formulas in the same form, for checking."""
import sys
from fractions import Fraction


def nearest_extended(x: Fraction):
    """(biased exponent, significand) of the extended nearest to x > 0."""
    e = x.numerator.bit_length() - x.denominator.bit_length()
    while Fraction(2) ** e > x:
        e -= 1
    while Fraction(2) ** (e + 1) <= x:
        e += 1
    scaled = x / Fraction(2) ** (e - 63)          # in [2^63, 2^64)
    q, r = divmod(scaled.numerator, scaled.denominator)
    if 2 * r > scaled.denominator or (2 * r == scaled.denominator and q & 1):
        q += 1
    if q == 1 << 64:
        q >>= 1
        e += 1
    return e + 16383, q


def entry(n):
    exp, sig = nearest_extended(Fraction(10) ** n)
    return f"    MakeExtended(false, 0x{exp:04X}, 0x{sig:016X}),  // 1e{n}"


def table(name, powers):
    print(f"const std::array<Extended, {len(powers)}> {name} = {{")
    for n in powers:
        print(entry(n))
    print("};")


if "--reciprocals" in sys.argv[1:]:
    for d in (1000, 30, 10, 100, 50, 3, 800, 1800, 4500):
        exp, sig = nearest_extended(Fraction(1, d))
        print(f"r{d} = MakeExtended(false, 0x{exp:04X}, 0x{sig:016X})")
else:
    table("kSmallPowersOfTen", list(range(32)))
    table("kMiddlePowersOfTen", [32 * i for i in range(1, 16)])
    table("kLargePowersOfTen", [512 * i for i in range(1, 10)])
