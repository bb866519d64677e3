// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The generation rule and the census are loops over the 50 rows of a board, a word a row, run
// several rows at a time in vector instructions: two rows at a time on every x86-64
// processor, four where it has AVX2. Both are built, and the program takes the one its
// processor can run when it starts.
//
// A function marked KELVORAN_ROW_LOOPS is built both ways by the compiler, which turns its
// loops into vector instructions of either width. A loop written in vectors of its own, whose
// width the compiler cannot choose, comes as two functions of one name instead: one marked
// KELVORAN_AVX2_ROWS, where the AVX2 build exists, and one marked KELVORAN_PLAIN_ROWS.
//
// KELVORAN_PLAIN_ROW_LOOPS builds the plain version alone, so that a test build can run it on
// a processor that would otherwise always take the AVX2 one.
#if defined(__x86_64__) && !defined(KELVORAN_PLAIN_ROW_LOOPS)
#define KELVORAN_ROW_LOOPS __attribute__((target_clones("avx2", "default")))
#define KELVORAN_AVX2_ROWS __attribute__((target("avx2")))
#define KELVORAN_PLAIN_ROWS __attribute__((target("default")))
#else
#define KELVORAN_ROW_LOOPS
#define KELVORAN_PLAIN_ROWS
#endif
