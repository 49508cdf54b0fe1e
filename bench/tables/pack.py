#!/usr/bin/env python3
"""Packs prove-deals output into a table of winnable deals: bit n-1 (low bit first in each byte)
is set when deal n was won. Usage: pack.py OUT.bits COUNT FILE..."""
import sys

out, count, files = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
bits = bytearray((count + 7) // 8)
seen = set()
for name in files:
    for line in open(name):
        n, verdict, _ = line.split()
        n = int(n)
        if not 1 <= n <= count:
            continue
        seen.add(n)
        if verdict == "won":
            bits[(n - 1) // 8] |= 1 << ((n - 1) % 8)
open(out, "wb").write(bytes(bits))
won = sum(bin(b).count("1") for b in bits)
print(f"{out}: {won} of {len(seen)} proven won")
