// One run of the stand-in host: the drawing read, the tool run on it in a
// scratch folder, its command file read back, applied, compared and shown.
#pragma once

#include "HostOptions.h"

namespace jwwhost {

// Runs the whole sequence, reporting on standard output (what happened)
// and standard error (why it stopped); gives the exit status.
int Run(const Options& options);

}  // namespace jwwhost
