// The texts of the text menu's windows, trailing spaces and all.
#include "shell/text_menu.h"

const char* option_text[OPTION_ENTRIES + 1] = {
    "",
    "PROGRAM        ",  // 1: the game window
    "EQUATIONS",
    "CONSTRUCTION",
    "FREIGHT DEPOT",
    "PATTERNS",
    "ACTION          ",  // 6
    "ADDITION",
    "SUBTRACTION",
    "BOTH ADD & SUB",
    "PLACE IN ORDER",
    "EVEN NUMBERS",
    "ODD NUMBERS",
    "DIFFICULTY    ",  // 13
    "BEGINNER",
    "INTERMEDIATE",
    "ADVANCED",
    "MASTERY",
    "JOYSTICK       ",  // 18
    "No joystick",
    "Yes, joystick",
    "EQUATION FORMAT",  // 21
    "A + B = ?",
    " ",
    "A + B = ?",
    "A + ? = B",
    "HIGHEST NUMBER",  // 26
    "TO BE USED: ",
    "",
    "(6 to 10 valid)",
};
