/*
 * Strips every leading and trailing character at or below U+0020, so spaces and control characters
 * alike, keeping those inside.
 */
#include "run/Trimming.h"

QString trimControl(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}
