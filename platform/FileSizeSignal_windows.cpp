#include "platform/FileSizeSignal.h"

// Windows has no file-size limit signal: a write past what the disk allows
// fails with its own error, which the table layer reports.
void ignoreFileSizeSignal() {}
