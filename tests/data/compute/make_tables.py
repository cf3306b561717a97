#!/usr/bin/env python3
"""Small parameter tables for the compute tests. The entries are simple
(bilinear where the computation interpolates) so that expected results can
be worked out by hand. Run from this folder to rewrite the seven files."""


def write(name, rows):
    with open(name, "w", newline="\r\n") as f:
        for row in rows:
            f.write(" ".join(f"{v:g}" for v in row) + "\n")


# Curb parking: lane-count axis 1..7 in column 0, maneuvers 0..70 in row 0;
# Fs = 1 - 0.02 * lanes - 0.004 * maneuvers.
fs = [[0] + [10 * j for j in range(8)]]
for i in range(1, 8):
    fs.append([i] + [round(1 - 0.02 * i - 0.004 * 10 * j, 6) for j in range(8)])
write("ZULfs.ini", fs)

# Bus stop: one axis 0..80; factor by frequency 1 - 0.002 x, by distance
# 0.9 + 0.001 x.
axis = [10 * c for c in range(9)]
write("ZULfb.ini", [axis, [round(1 - 0.002 * x, 6) for x in axis],
                    [round(0.9 + 0.001 * x, 6) for x in axis]])

# Vehicle equivalents: value 3 left-turn lane, 4 lane with through traffic,
# 5 right-turn lane; rows motorcycles, cars, heavy vehicles x left, through, right.
base = {0: 0.3, 1: 1.0, 2: 2.0}
turnf = {3: {0: 1.25, 1: 1.0, 2: 1.0}, 4: {0: 1.2, 1: 1.0, 2: 1.1}, 5: {0: 1.0, 1: 1.0, 2: 1.15}}
fv = []
for cls in range(3):
    for turn in range(3):
        fv.append([0, 0, 0] + [round(base[cls] * turnf[col][turn], 6) for col in (3, 4, 5)])
write("ZULfv.ini", fv)

write("ZULfz.ini", [[0] * 15 for _ in range(8)])

# Left turns through gaps: flow axis 0..2100 (rows 1..22), time axis 0..90
# in both blocks; block of 0-1 opposing lanes 0.3 t + 2 - F / 400, block of
# two or more 0.25 t + 1 - F / 500.
dep = [[0] + [10 * j for j in range(10)] * 2]
for i in range(1, 23):
    flow = 100 * (i - 1)
    dep.append([flow] + [round(0.3 * 10 * j + 2 - flow / 400, 6) for j in range(10)]
               + [round(0.25 * 10 * j + 1 - flow / 500, 6) for j in range(10)])
write("ZULdep.ini", dep)

# Mixed-traffic model: hidden units 1-3 switched off (bias -20), unit 4 reads
# x1 (green less the waiting-area loss), x2 (car through share) and x8 (width).
aij = [[0] * 10]
for k in range(1, 4):
    aij.append([0] * 9 + [-20])
aij.append([0, 2, 1, 0, 0, 0, 0, 0, 0.5, -0.6])
write("ZULAij.ini", aij)

# Pedestrians: per-cycle axis 0..100 (rows 1..21); turning-share axes 0..1 in
# eighths for corner storage 0-1, 2, 3+; Fp = 1 - k * peds * share with k
# 0.02, 0.01, 0.005 by block.
shares = [j / 8 for j in range(9)]
ped = [[0] + shares * 3]
for p in range(1, 22):
    n = 5 * (p - 1)
    row = [n]
    for k in (0.02, 0.01, 0.005):
        row += [round(1 - k * n * s, 6) for s in shares]
    ped.append(row)
write("ZULPed.ini", ped)
