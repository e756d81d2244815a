#pragma once

#include "platform/DbfCodePage.h"
#include "platform/DbfLayout.h"

#include <QString>

// The values of one field inside a record buffer: how each dBase type reads
// as text, number and logical, and how values are written back.
namespace dbf::value {

// Text as asString gives it: no padding blanks, numbers in shortest decimal
// form, logicals "True"/"False"; empty for a blank field.
QString text(const FieldLayout &field, const char *record, const DbfCodePage &codePage);
// The same into `into`, reusing its storage for a character field.
void readText(const FieldLayout &field, const char *record, const DbfCodePage &codePage, QString &into);

// The field as a number; 0 when blank. Throws DbfError naming the field and
// the table (path) when its content is not a number.
double number(const FieldLayout &field, const char *record, const DbfCodePage &codePage,
              const winpath::ShownPath &path);
long long wholeNumber(const FieldLayout &field, const char *record, const DbfCodePage &codePage,
                      const winpath::ShownPath &path);
bool boolean(const FieldLayout &field, const char *record, const DbfCodePage &codePage, const winpath::ShownPath &path);

// Writers for C, N, F and L fields. Text is cut to the width; a number that
// does not fit the width is refused with a DbfError, never cut.
void setText(const FieldLayout &field, char *record, QStringView text, const DbfCodePage &codePage,
             const winpath::ShownPath &path);
// A text field's bytes into another text field of the same code page, cut or
// padded with blanks to the target's width, zero-byte padding written as
// blanks; the two may be fields of the same record.
void copyText(const FieldLayout &to, char *record, const FieldLayout &from, const char *sourceRecord);
void setNumber(const FieldLayout &field, char *record, double number, const winpath::ShownPath &path);
void setWholeNumber(const FieldLayout &field, char *record, long long number, const winpath::ShownPath &path);
void setBoolean(const FieldLayout &field, char *record, bool value, const winpath::ShownPath &path);

} // namespace dbf::value
