# SPDX-License-Identifier: GPL-3.0-or-later
# A pattern that Golly saved as a macrocell file (.mc) on the game's 50 x 50 torus, as a
# multi-state pattern of the whole board for kelvoran-cli import. Golly's RLE files give
# only the bounding box of the cells and lose where it lies; a macrocell file keeps it.
#
# Each line after the comments is a node: "1 nw ne sw se" is a square of 2 x 2 cells given
# by their states, "L nw ne sw se" one of 2^L x 2^L made of four nodes of the level below,
# given by their line number (0: empty). The last node is the whole universe; its top-left
# cell lies at x = -2^(L-1), y = -2^(L-1) + 1, and the torus spans -25 .. 24 both ways.
/^\[M2\]/ || /^#/ { next }
NF == 5 {
    nodes++
    level[nodes] = $1; nw[nodes] = $2; ne[nodes] = $3; sw[nodes] = $4; se[nodes] = $5
    next
}
{ print "macrocell.awk: unexpected line: " $0 > "/dev/stderr"; failed = 1; exit 1 }

function put(column, row, state) {
    if (state == 0) return
    column += 25; row += 25
    if (column < 0 || column > 49 || row < 0 || row > 49) {
        print "macrocell.awk: a cell outside the torus" > "/dev/stderr"; failed = 1; exit 1
    }
    cell[row, column] = state
}

function draw(node, x, y,    half) {
    if (node == 0) return
    if (level[node] == 1) {
        put(x, y, nw[node]); put(x + 1, y, ne[node])
        put(x, y + 1, sw[node]); put(x + 1, y + 1, se[node])
        return
    }
    half = 2 ^ (level[node] - 1)
    draw(nw[node], x, y); draw(ne[node], x + half, y)
    draw(sw[node], x, y + half); draw(se[node], x + half, y + half)
}

END {
    if (failed) exit 1
    if (nodes > 0) {
        half = 2 ^ (level[nodes] - 1)
        draw(nodes, -half, -half + 1)
    }
    print "x = 50, y = 50"
    for (row = 0; row < 50; row++) {
        line = ""
        for (column = 0; column < 50; column++) {
            state = cell[row, column]
            line = line (state == 1 ? "A" : state == 2 ? "B" : ".")
        }
        print line (row < 49 ? "$" : "!")
    }
}
