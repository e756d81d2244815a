#pragma once

#include <QString>

// Why the operating system refused a file operation, in our own Spanish words
// (`error` is the system's code: an errno value, or GetLastError() on
// Windows), whatever languages the machine has installed. A value we have no
// words for gives the system's own text after ours.
QString systemReason(int error);

// The code of the last system call that failed in this thread: errno, or
// GetLastError() on Windows.
int lastSystemError();
