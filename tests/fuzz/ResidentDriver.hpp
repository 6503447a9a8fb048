#pragma once

// Mesa unloads its DRI driver when the last display closes, before LeakSanitizer
// looks for leaks at exit; the driver's own leaks then have no module name for
// a suppression to match, and every run would end in a report. Called once a
// window exists, this keeps whichever driver that window loaded in memory until
// the process ends.

namespace hedfuzz
{

void keepGraphicsDriverResident();

} // namespace hedfuzz
