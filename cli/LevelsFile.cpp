/*
 * Reads the levels file given to --niveles, a ';'-separated UTF-8 text with one course per record,
 * into answers keyed by course code. parseLevels decodes it, drops a BOM, splits the text with
 * splitRecords, takes an optional header to place the columns, and checks each record for its
 * number of fields, a missing or repeated code and values wider than CURSOST's fields. Any problem
 * throws LevelsFileError naming the file and, where there is one, the line. lowerCaseLevels then
 * lists the levels written with lower-case letters, for the report's warnings.
 */
#include "cli/LevelsFile.h"

#include "run/Trimming.h"
#include "import/TableLayouts.h"
#include "platform/FieldDef.h"
#include "platform/PathCheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringConverter>
#include <QStringList>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// A line of the file, or several when a quoted field holds line breaks.
struct Record {
    int line = 0; // where the record starts, counted from 1
    QStringList fields;
};

// The records of the text, fields split at ';'. A field in double quotes may
// hold ';', line breaks and doubled quotes, as spreadsheets write them.
std::vector<Record> splitRecords(const QString &text)
{
    std::vector<Record> records;
    Record record{1, {}};
    QString field;
    bool quoted = false;
    // line counts physical lines; a \r\n pair counts once, since its \n is skipped.
    int line = 1;
    const auto endRecord = [&] {
        record.fields << field;
        records.push_back(record);
        record = Record{line, {}};
        field.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool lineBreak = c == u'\n' || c == u'\r';
        if (lineBreak) {
            // Breaks are counted before the quote test, so a break inside quotes still advances
            // line while its record keeps the line it started on.
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            ++line;
        }
        if (quoted) {
            // Inside quotes a doubled quote stands for one quote: "a""b" gives a"b.
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                field += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                // Any break inside a quoted field, \r, \n or \r\n, is kept as a single \n.
                field += lineBreak ? QChar(u'\n') : c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u';') {
            record.fields << field;
            field.clear();
        } else if (lineBreak) {
            // An unquoted break ends the record; an empty line gives a record of one empty field,
            // which isBlank later skips.
            endRecord();
        } else {
            field += c;
        }
    }
    // The last record is always pushed, so text without a final break still gives it; a final
    // break, or an empty text, gives one more record of one empty field.
    endRecord();
    return records;
}

bool isBlank(const Record &record)
{
    // Blank means every field is empty after trimControl, e.g. a line of ";;;" that a spreadsheet
    // writes for an empty row.
    for (const QString &field : record.fields)
        if (!trimControl(field).isEmpty())
            return false;
    return true;
}

// Where each of the three columns stands.
struct Columns {
    // Without a header the columns are the first three in order, so needed() is 3.
    qsizetype codi = 0;
    qsizetype nivel = 1;
    qsizetype curso = 2;
    // needed is one past the rightmost column: CODI at 4, NIVEL at 0 and CURSO at 2 need 5 fields.
    qsizetype needed() const { return std::max({codi, nivel, curso}) + 1; }
};

// A first line that names a column CODI is the header, not a course.
bool isHeader(const Record &record)
{
    // Any field equal to CODI, after trimming and ignoring case, makes the record a header;
    // parseLevels asks this only of the first record that is not blank.
    for (const QString &field : record.fields)
        if (trimControl(field).compare(QLatin1String("CODI"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

Columns headerColumns(const Record &header, const QString &name)
{
    // The first field matching a title gives its column; a missing title throws, naming the
    // header's line.
    const auto column = [&](const char *title) {
        for (qsizetype i = 0; i < header.fields.size(); ++i)
            if (trimControl(header.fields.at(i)).compare(QLatin1String(title), Qt::CaseInsensitive) == 0)
                return i;
        throw LevelsFileError(
            QCoreApplication::translate("LevelsFile", "%1, línea %2: la cabecera no tiene la columna %3")
                .arg(name)
                .arg(header.line)
                .arg(QLatin1String(title)));
    };
    return {column("CODI"), column("NIVEL"), column("CURSO")};
}

// CURSOST's width of the field, in characters.
int widthOf(const QString &field)
{
    // A name not among cursosFields gives width 0, so any non-empty value for it is refused.
    for (const dbf::FieldDef &def : centre_import::cursosFields())
        if (def.name == field)
            return def.width;
    return 0;
}

// A value the table would cut is refused: "BACHILLER" stored as "BACHI"
// would give the groups codes nobody asked for.
void requireWidth(const QString &where, const QString &field, const QString &value)
{
    const int width = widthOf(field);
    // The length counts code points, so a character outside the Basic Multilingual Plane counts
    // once, not as two UTF-16 units.
    const qsizetype length = value.toUcs4().size();
    if (length > width)
        throw LevelsFileError(
            QCoreApplication::translate("LevelsFile", "%1: %2 «%3» tiene %4 caracteres; el campo admite %5")
                .arg(where, field, value)
                .arg(length)
                .arg(width));
}

// Spreadsheets save CSV with the separator of the system's language: a comma
// in English, where ours is ';'. The separator the line does use is named.
QString tooFewFields(const QString &where, const Record &record, qsizetype needed)
{
    // Rejoined with ';', the line is split again at tabs and then at commas; the first separator
    // that gives at least needed pieces is named, tabs taking precedence.
    const QString line = record.fields.join(u';');
    const auto separates = [&](QChar separator) { return line.split(separator).size() >= needed; };
    const QString expected =
        QCoreApplication::translate("LevelsFile", "%1: se esperaban tres campos separados por «;» (CODI;NIVEL;CURSO) y hay %2")
            .arg(where)
            .arg(record.fields.size());
    if (separates(u'\t'))
        return expected
            + QCoreApplication::translate("LevelsFile",
                                          "; la línea los separa con tabuladores: en la hoja de cálculo, guarde el "
                                          "archivo como CSV con «;» como separador");
    if (separates(u','))
        return expected
            + QCoreApplication::translate("LevelsFile",
                                          "; la línea los separa con comas: en la hoja de cálculo, guarde el archivo "
                                          "como CSV con «;» como separador");
    return expected;
}

// Spreadsheets save plain CSV in the system's code page; the line shows where.
int firstLineNotUtf8(const QByteArray &content)
{
    // Each line is decoded on its own by a fresh decoder, so the first line holding an invalid
    // sequence is found; when none is, the last line's number is returned.
    const QList<QByteArray> lines = content.split('\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
        [[maybe_unused]] const QString decoded = utf8.decode(lines.at(n)); // converts when taken as text
        if (utf8.hasError())
            return int(n + 1);
    }
    return int(lines.size());
}

} // namespace

LevelsFileError::LevelsFileError(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

QString LevelsFileError::message() const
{
    // toStdString stored the message as UTF-8 and fromStdString reads it back as UTF-8, so
    // accented text survives the round trip.
    return QString::fromStdString(what());
}

QHash<QString, LevelAnswer> readLevelsFile(const QString &localPath)
{
    // A missing or unusable path is reported with pathProblemText before any open is tried.
    if (const PathProblem problem = pathProblem(localPath, PathKind::File))
        throw LevelsFileError(QCoreApplication::translate("LevelsFile", "No se puede leer el archivo de niveles %1: %2")
                                  .arg(localPath, pathProblemText(problem)));
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly))
        throw LevelsFileError(QCoreApplication::translate("LevelsFile", "No se puede leer el archivo de niveles %1: %2")
                                  .arg(localPath, file.errorString()));
    return parseLevels(file.readAll(), localPath);
}

QHash<QString, LevelAnswer> parseLevels(const QByteArray &content, const QString &name)
{
    // The whole content is decoded first; an invalid sequence anywhere refuses the file, and only
    // then does firstLineNotUtf8 look for the line to name.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(content);
    if (utf8.hasError())
        throw LevelsFileError(
            QCoreApplication::translate("LevelsFile",
                                        "El archivo de niveles %1 no está en UTF-8 (línea %2); en la hoja de cálculo, "
                                        "guárdelo como «CSV UTF-8»")
                .arg(name)
                .arg(firstLineNotUtf8(content)));
    // A BOM, as "CSV UTF-8" writes it, would otherwise stay at the start of the first field and
    // keep a CODI header from being recognised.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    QHash<QString, LevelAnswer> answers;
    Columns columns;
    bool first = true;
    for (const Record &record : splitRecords(text)) {
        if (isBlank(record))
            continue;
        // Blank records are skipped before this test, so the header candidate is the first record
        // that is not blank; a later line naming CODI is read as a course.
        if (std::exchange(first, false) && isHeader(record)) {
            columns = headerColumns(record, name);
            continue;
        }
        const QString where = QCoreApplication::translate("LevelsFile", "%1, línea %2").arg(name).arg(record.line);
        // Fields beyond the needed ones are allowed and ignored, which lets a template's
        // DESCRIPCIO and GRUPOS columns stay in the file.
        if (record.fields.size() < columns.needed())
            throw LevelsFileError(tooFewFields(where, record, columns.needed()));
        const QString codi = trimControl(record.fields.at(columns.codi));
        if (codi.isEmpty())
            throw LevelsFileError(
                QCoreApplication::translate("LevelsFile", "%1: falta el código del curso").arg(where));
        // A code already read is refused, naming the line where it first appeared.
        if (answers.contains(codi))
            throw LevelsFileError(QCoreApplication::translate("LevelsFile", "%1: el curso %2 ya aparece en la línea %3")
                                      .arg(where, codi)
                                      .arg(answers.value(codi).line));
        // An empty level or course passes here; only the code is required of every record.
        const LevelAnswer answer{trimControl(record.fields.at(columns.nivel)),
                                 trimControl(record.fields.at(columns.curso)), record.line};
        requireWidth(where, QStringLiteral("NIVEL"), answer.nivel);
        requireWidth(where, QStringLiteral("CURSO"), answer.curso);
        // The answer keeps its line, which the duplicate message and the lower-case warnings
        // quote.
        answers.insert(codi, answer);
    }
    return answers;
}

std::vector<LowerCaseLevel> lowerCaseLevels(const QHash<QString, LevelAnswer> &levels)
{
    std::vector<LowerCaseLevel> found;
    // A level counts when any character is a lower-case letter: "eso" and "Bach" are listed, "ESO"
    // and "1" are not.
    for (auto it = levels.cbegin(); it != levels.cend(); ++it)
        if (std::any_of(it->nivel.cbegin(), it->nivel.cend(), [](QChar c) { return c.isLower(); }))
            found.push_back({it.key(), it->nivel, it->line});
    // A QHash gives no useful order, so the list is sorted by line to give the warnings the file's
    // order.
    std::sort(found.begin(), found.end(),
              [](const LowerCaseLevel &a, const LowerCaseLevel &b) { return a.line < b.line; });
    return found;
}
