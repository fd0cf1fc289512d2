// The contact sheets the tool writes, each into a folder as PNG files. Every
// one returns false when a file could not be written (said on stderr).
#pragma once

#include <string>

// Each of the eighteen counting objects before and after its animation, on
// EGA and CGA: <object>-<ega|cga>-<before|after>.png (72 files).
bool write_object_sheets(const std::string& outdir);

// Every PATTERNS kind in the row and as a candidate (four sheets of six) and
// the thirty line shapes (a fifth), on EGA, CGA and Tandy:
// pattern-pictures-<adapter>-<0..4>.png (15 files).
bool write_pattern_picture_sheets(const std::string& outdir);

// The PATTERNS game's screen at the 1st, 5th and 12th question of a game at
// each difficulty (2 to 5), played right by the player of the tests, on EGA,
// CGA and Tandy: patterns-game-<adapter>-difficulty<2..5>-q<1|5|12>.png (36 files).
bool write_patterns_game_sheets(const std::string& outdir);
