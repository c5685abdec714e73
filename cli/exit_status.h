#pragma once

// Exit statuses of varnodel-calc.
inline constexpr int kExitOk = 0;           // an answer was printed; with --batch, every line read
inline constexpr int kExitNoResult = 1;     // numerator or denominator empty, or nothing to compute
inline constexpr int kExitUsage = 2;        // bad command line or an argument that is not UTF-8
inline constexpr int kExitUnread = 3;       // --batch: a line not read, or standard input failed
inline constexpr int kExitWriteFailed = 4;  // standard output could not be written
inline constexpr int kExitOutOfMemory = 5;  // the memory ran out
