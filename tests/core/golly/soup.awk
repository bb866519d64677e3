# SPDX-License-Identifier: GPL-3.0-or-later
# A random soup of blue and red cells as a multi-state pattern of the whole board, the same
# for a seed on every machine (its own Park-Miller generator, not awk's rand).
#   awk -v seed=S -v blue=PERCENT -v red=PERCENT -f soup.awk
BEGIN {
    x = seed % 2147483646 + 1
    print "x = 50, y = 50, rule = Kelvoran:T50,50"
    for (row = 0; row < 50; row++) {
        line = ""
        for (column = 0; column < 50; column++) {
            x = (x * 16807) % 2147483647
            r = x % 100
            line = line (r < blue ? "A" : r < blue + red ? "B" : ".")
        }
        print line (row < 49 ? "$" : "!")
    }
}
