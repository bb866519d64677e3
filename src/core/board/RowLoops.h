// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The generation rule and the census are loops over the 50 rows of a board, a word a row,
// which the compiler turns into vector instructions: two rows at a time on every x86-64
// processor, four where it has AVX2. Functions marked with this are built both ways, and
// the program takes the one its processor can run when it starts.
//
// KELVORAN_PLAIN_ROW_LOOPS builds the plain version alone, so that a test build can run it on
// a processor that would otherwise always take the AVX2 one.
#if defined(__x86_64__) && !defined(KELVORAN_PLAIN_ROW_LOOPS)
#define KELVORAN_ROW_LOOPS __attribute__((target_clones("avx2", "default")))
#else
#define KELVORAN_ROW_LOOPS
#endif
