// The help pages, five lines at most each, by context.
#include "shell/help.h"

namespace {

// Both the number of rows in kPages and the bound that help_line checks, so a page added at the
// end needs this raised as well. Contexts must stay below EXIT_PROMPT_CONTEXT (20), because
// help_window takes 20 and above for the exit prompt; that leaves room for 19 alone.
constexpr int16_t kContexts = 19;  // 0 and 1..18; 0, 4 and 5 are empty, 19 on have none

// clang-format off
constexpr const char* kPages[kContexts][5] = {
    /*  0 */ {},
    /*  1 */ {"Solve the equation shown below by ", "working with the objects displayed", "in the upper part of the screen.", "(Remember that `ALT S' will turn", "the sound OFF or ON.)"},
    /*  2 */ {"Solve the equation shown below to ", "construct a picture in the upper", "half of the screen. (Remember that", "`ALT S' can be used to turn the", "sound OFF or ON.)"},
    /*  3 */ {"Select the object that would be   ", "displayed next in the pattern. Key", "the SPACEBAR to move the box to", "your choice and key RETURN to make", "your selection."},
    /*  4 */ {},
    /*  5 */ {},
    /*  6 */ {"At this MENU level, keying `ESC'  ", "will exit you from the program and", "return you to DOS.  If you are", "within any of the routines, keying", "ESC will return you to this menu."},
    /*  7 */ {"Keying ALT M will move you between", "this PICTURE menu and a TEXT menu.", "ALT S will turn sound OFF or ON.", "Keying F1 at anytime will provide", "some on screen instructions."},
    /*  8 */ {"Press the SPACEBAR when the ARROW ", "points at the program you wish to", "play.", "Control for each routine will be", "as last set under the TEXT menu."},
    /*  9 */ {"This MENU allows the parent to set", "limits or options for the various", "routines.  These settings remain", "in effect as the defaults for the", "picture menu until again reset."},
    /* 10 */ {"As each window is shown, select   ", "one of the available options by", "moving the check mark to the", "corresponding box and then keying", "RETURN."},
    /* 11 */ {"Within each program, you may      ", "select the type of number", "operation you wish the child to", "work on."},
    /* 12 */ {"You can select a difficulty level ", "which sets an upper limit to how", "often the pattern repeats. If the", "child has trouble then the program", "will drop back to a lower level."},
    /* 13 */ {"The Patterns and the Depot game   ", "can be played using a joystick if", "your computer supports one. You do", "need to indicate that a joystick ", "is available by keying `YES'."},
    /* 14 */ {"You can control how the program   ", "will display the equations.  The", "missing number can always be shown", "on the right of the equal sign or", "you may allow it on either side."},
    /* 15 */ {"You can set the upper limit for   ", "the largest number to be used in", "any of the equations. (The number", "entered must be within the limits", "noted within the entry window."},
    /* 16 */ {"OBJECTIVE: Move boxes to the lower", "floor through the red trap door.", "Only the correct answers will pass", "through.  Use the cursor keys or a", "joystick to move the crane."},
    /* 17 */ {"Keying a <space> will release the ", "box from the jaws of the crane.", "Keying <cr> causes the tractor to", "push the boxes closer to the trap", "door. If using a joystick <alt j>;"},
    /* 18 */ {"Press the top button to release a ", "box from the jaws of the crane.", "Press the front button to cause", "the tractor to push the boxes", "closer to the trap door."},
};
// clang-format on

}  // namespace

// The context picks the row directly, while i counts from 1 and is shifted down by one:
// help_line(8, 3) reads kPages[8][2], "play.". The result points at a string literal, so it stays
// valid for the whole run and must not be freed.
const char* help_line(int16_t context, int16_t i) {
    // Must come before the lookup, since help_window raises its context after each page without
    // checking it. Opened at 17 with three pages, it would ask for 17, 18 and then 19, which is
    // past the table; the null makes that page blank.
    if (context < 1 || context >= kContexts || i < 1 || i > 5) return nullptr;
    // Entries left out of a row's initialiser are null too: context 11 has four texts, so i = 5
    // gives null. Callers therefore test each line, even for a context within range.
    return kPages[context][i - 1];
}
