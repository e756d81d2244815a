#include "import/ShortCodes.h"

#include "platform/Cp1252.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <limits>

namespace centre_import {

namespace {

constexpr qsizetype codeWidth = 10;

constexpr char16_t foldsToMore = 0xFFFF; // no byte of the code page decodes to U+FFFF

// What each byte of code page 1252 folds to, as the folding of a text gives
// it. Folding goes character by character, so a text held in the code page
// folds byte by byte through this table.
const std::array<char16_t, 256> &foldedBytes()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> folds{};
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            const QString folded = dbf::cp1252::decode(&byte, 1).toCaseFolded();
            folds[std::size_t(b)] = folded.size() == 1 ? folded.front().unicode() : foldsToMore;
        }
        return folds;
    }();
    return table;
}

QStringView viewOf(const CodeList::Text &text)
{
    return QStringView(text.constData(), text.size());
}

void append(CodeList::Text &text, QStringView more)
{
    text.append(more.utf16(), more.size());
}

// Text as code page 1252 holds it (characters the code page lacks become
// '?'), case-folded the Unicode way, after what `into` holds. Each character
// folds on its own, so the folding of a text followed by more is the folding
// of the text followed by the folding of the more. A large centre asks for
// hundreds of thousands of keys: each takes one pass into the code page and
// one through the table, instead of a text decoded again and then folded.
void appendFoldedInCodePage(QStringView text, CodeList::Text &into)
{
    QVarLengthArray<char, 64> bytes(text.size()); // one byte per character at most
    const qsizetype size = dbf::cp1252::encode(text, bytes.data(), bytes.size());
    const qsizetype start = into.size();
    into.resize(start + size);
    char16_t *out = into.data() + start;
    for (qsizetype i = 0; i < size; ++i) {
        out[i] = foldedBytes()[uchar(bytes[i])];
        if (out[i] == foldsToMore) {
            into.resize(start);
            append(into, dbf::cp1252::decode(bytes.constData(), size).toCaseFolded());
            return;
        }
    }
}

bool startsSurrogatePair(QStringView text, qsizetype i)
{
    return i + 1 < text.size() && text.at(i).isHighSurrogate() && text.at(i + 1).isLowSurrogate();
}

// Where the first n characters of the text end.
qsizetype endOfFirst(QStringView text, qsizetype n)
{
    qsizetype end = 0;
    for (qsizetype count = 0; count < n && end < text.size(); ++count)
        end += startsSurrogatePair(text, end) ? 2 : 1;
    return end;
}

// Where the last n characters of the text begin.
qsizetype beginOfLast(QStringView text, qsizetype n)
{
    qsizetype begin = text.size();
    for (qsizetype count = 0; count < n && begin > 0; ++count)
        begin -= (begin >= 2 && startsSurrogatePair(text, begin - 2)) ? 2 : 1;
    return begin;
}

QStringView firstCharactersOf(QStringView text, qsizetype n)
{
    return text.first(endOfFirst(text, n));
}

// The first `first` and the last `last` characters of the text, into `into`.
void firstAndLast(QStringView text, qsizetype first, qsizetype last, CodeList::Text &into)
{
    into.clear();
    append(into, firstCharactersOf(text, first));
    append(into, text.sliced(beginOfLast(text, last)));
}

// A code longer than the field keeps its start and the counter's digits, at
// least two of them; with three or more digits all are kept, so that one stem
// never runs out of codes. Gives the code, which is the text itself or lies
// in `shortened`.
QStringView shorten(QStringView text, qsizetype digits, CodeList::Text &shortened)
{
    if (characterCount(text) <= codeWidth)
        return text;
    const qsizetype tail = std::max<qsizetype>(digits, 2);
    firstAndLast(text, codeWidth - tail, tail, shortened);
    return viewOf(shortened);
}

// What a variant appends to the code list: the last candidate tried (the
// base, or the numbered stem before shortening), the code, or both. Every
// variant remembers the code it gives, so that no later element gets it.
enum class Recorded { CandidateAndCode, Code, Candidate };

struct Variant {
    const QString &base;
    QStringView stem; // numbered when the base clashes
    Recorded recorded;
};

// The first element with a base keeps it as its code; later ones number the
// stem. A candidate is passed over when it, or the code it shortens to, was
// already given; an empty base is a clash at once.
//
// The search runs for every subject of a centre, most of them numbered in a
// large one: candidates and keys are made in buffers on the stack, and the
// only text made is the code given, when it is not the base.
QString shortCode(CodeList &codes, const Variant &variant)
{
    CodeList::Text candidate, shortened, candidateKey, shortenedKey;
    QStringView code = shorten(variant.base, 0, shortened);
    CodeList::keyOf(variant.base, candidateKey);
    const CodeList::Text *codeKey = &candidateKey;
    if (code.size() != variant.base.size()) {
        CodeList::keyOf(code, shortenedKey);
        codeKey = &shortenedKey;
    }
    if (codeKey->isEmpty() || codes.contains(viewOf(candidateKey)) || codes.contains(viewOf(*codeKey))) {
        // A numbered candidate ends in a digit, so it has no trailing blank
        // to drop, and its key is the stem's followed by the number.
        CodeList::Text stemKey;
        appendFoldedInCodePage(variant.stem, stemKey);
        int &lastTaken = codes.lastTakenCounter(viewOf(stemKey));
        for (int counter = lastTaken + 1;; ++counter) {
            char digits[std::numeric_limits<int>::digits10 + 1];
            const qsizetype digitCount = std::to_chars(std::begin(digits), std::end(digits), counter).ptr - digits;
            candidate.clear();
            append(candidate, variant.stem);
            candidateKey = stemKey;
            for (qsizetype i = 0; i < digitCount; ++i) {
                candidate.append(char16_t(digits[i]));
                candidateKey.append(char16_t(digits[i]));
            }
            if (codes.contains(viewOf(candidateKey)))
                continue;
            code = shorten(viewOf(candidate), digitCount, shortened);
            codeKey = &candidateKey;
            if (code.size() != candidate.size()) {
                CodeList::keyOf(code, shortenedKey);
                codeKey = &shortenedKey;
            }
            if (!codes.contains(viewOf(*codeKey))) {
                lastTaken = counter;
                break;
            }
        }
    }

    if (variant.recorded != Recorded::Code)
        codes.add(viewOf(candidateKey));
    codes.add(viewOf(*codeKey));
    if (code == variant.base)
        return variant.base;
    codes.noteChange(variant.base, code);
    return code.toString();
}

} // namespace

void CodeList::keyOf(QStringView text, Text &key)
{
    // As a code field of the tables gives the text back: trailing blanks are
    // padding. Only a blank becomes a blank in the code page, so they may go
    // first.
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    key.clear();
    appendFoldedInCodePage(text.first(end), key);
}

bool CodeList::contains(QStringView key) const
{
    return m_keys.find(key) >= 0;
}

void CodeList::add(QStringView key)
{
    m_keys.add(key);
}

// Stems are keyed with their trailing blanks: "Taller de " and "Taller de"
// number to different candidates.
int &CodeList::lastTakenCounter(QStringView stemKey)
{
    qsizetype at = m_stems.find(stemKey);
    if (at < 0) {
        at = m_stems.size();
        m_stems.add(stemKey);
        m_lastTakenCounters.push_back(0);
    }
    return m_lastTakenCounters[std::size_t(at)];
}

void CodeList::noteChange(QStringView base, QStringView code)
{
    m_changes.add(base, code);
}

ShortCodeChanges CodeList::takeChanges()
{
    return std::move(m_changes);
}

QString subjectShortCode(CodeList &codes, const QString &curta)
{
    const QString base = subjectLongCode(curta);
    return shortCode(codes, {base, firstCharactersOf(base, 9), Recorded::CandidateAndCode});
}

QString teacherShortCode(CodeList &codes, const QString &curta)
{
    const QString base = characterCount(curta) > codeWidth ? firstCharacters(curta, 9) : curta;
    return shortCode(codes, {base, base.isEmpty() ? QStringView(u"P") : QStringView(base), Recorded::Code});
}

QString roomShortCode(CodeList &codes, const QString &descripcio)
{
    const QString base = firstCharacters(descripcio, codeWidth);
    return shortCode(codes, {base, firstCharactersOf(base, 9), Recorded::Candidate});
}

// The level's first 5 and the course's first 2 characters lead, so that the
// same group name in different courses starts apart; the name is not cut, and
// a long code keeps its last characters, where group names differ.
QString groupShortCode(CodeList &codes, const QString &nivel, const QString &curso, const QString &nom)
{
    const QString base = groupCodePrefix(nivel, curso) + nom;
    return shortCode(codes, {base, firstCharactersOf(base, 9), Recorded::Candidate});
}

QString groupCodePrefix(const QString &nivel, const QString &curso)
{
    return firstCharacters(nivel, 5) + firstCharacters(curso, 2);
}

QString subjectLongCode(const QString &curta)
{
    if (characterCount(curta) <= codeWidth)
        return curta;
    CodeList::Text code;
    firstAndLast(curta, 9, 1, code);
    return viewOf(code).toString();
}

qsizetype characterCount(QStringView text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); i += startsSurrogatePair(text, i) ? 2 : 1)
        ++count;
    return count;
}

QString firstCharacters(const QString &text, qsizetype n)
{
    return text.left(endOfFirst(text, n));
}

QString lastCharacters(const QString &text, qsizetype n)
{
    return text.mid(beginOfLast(text, n));
}

} // namespace centre_import
