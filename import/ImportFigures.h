#pragma once

#include "platform/WinPath.h"

class ImportSummary;

namespace centre_import {

// Reads back what a finished import left in `folder`: the rows of
// each imported table, as its header counts them (the steps delete none), and
// from CURSOST the courses without level or course and those whose groups'
// short codes start alike. The figures then match the tables whatever path
// each step took. A table that cannot be read is shown as such.
void readBackImportFigures(ImportSummary &summary, const winpath::WorkingFolder &folder);

} // namespace centre_import
