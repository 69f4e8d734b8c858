// The exit statuses of jwwhost, one for each way a run can end, so that a
// script tells them apart.
#pragma once

namespace jwwhost {

enum Status : int {
  kSuccess = 0,            // the tool ran and its command file was applied
  kHostFailed = 1,         // the scratch folder could not be made or filled
  kUsage = 2,              // the arguments are wrong
  kDrawingUnreadable = 3,  // the drawing cannot be read, or is no temp file
  kToolNotStarted = 4,     // the tool is missing or cannot be started
  kToolFailed = 5,         // it exited with a status other than 0, or crashed
  kToolTimedOut = 6,       // it ran past the time limit and was killed
  kNoCommandFile = 7,      // it left no command file
  kBrokenCommandFile = 8,  // not a command file, a temp file, or cut
  kOutputFailed = 9,       // --out or --svg could not be written
};

}  // namespace jwwhost
