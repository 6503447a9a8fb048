// LeakSanitizer takes suppressions from the program itself as well as from a
// file named in LSAN_OPTIONS. Built in from the tests' list (tests/lsan.supp,
// copied by the build), they let a campaign run with no environment of its own
// and still report only leaks of our code, not those of X11, Mesa or OpenAL.

#include <sanitizer/lsan_interface.h>

extern "C" const char* __lsan_default_suppressions()
{
    return
#include "LeakSuppressionList.inc"
        ;
}
