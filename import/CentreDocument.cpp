/*
 * Reads a GestIB centre document into a CentreDocument in one streaming pass. Each element the
 * reader meets goes to RecordBuilder, which decides from the element's depth and the current
 * section what record, if any, it becomes. Materies stores subjects compactly: all codes in one
 * string, addressed by offset and length, and each distinct text held once and referred to by
 * number. Reading does not refuse a wrong root; requireCentreDocument does that afterwards for
 * anything other than CENTRE.
 */
#include "import/CentreDocument.h"

#include "run/Trimming.h"
#include "platform/Error.h"
#include "platform/WinPath.h"
#include "platform/XmlStreamReader.h"

#include <QCoreApplication>

namespace centre_import {

void Materies::append(QStringView codi, const QString &curs, const QString &descripcio, const QString &curta)
{
    // The code's offset is the length of m_codes before appending: codes "MAT" then "FIS" get
    // offsets 0 and 3, both with size 3.
    m_subjects.push_back({std::uint32_t(m_codes.size()), std::uint32_t(codi.size()), held(curs), held(descripcio),
                          held(curta)});
    m_codes += codi;
}

std::uint32_t Materies::held(const QString &text)
{
    // An equal text gets the same number, so a course name repeated across many subjects is stored
    // once.
    if (const auto at = m_textNumbers.constFind(text); at != m_textNumbers.cend())
        return *at;
    const auto number = std::uint32_t(m_texts.size());
    m_textNumbers.insert(text, number);
    m_texts.push_back(text);
    return number;
}

Materia Materies::operator[](std::size_t i) const
{
    const Subject &subject = m_subjects[i];
    // The code comes back as a view into m_codes, so it reads correctly only while m_codes is not
    // changed by a later append.
    return {QStringView(m_codes).mid(subject.codiBegin, subject.codiSize), m_texts[subject.curs],
            m_texts[subject.descripcio], m_texts[subject.curta]};
}

void Materies::clear()
{
    *this = Materies();
}

namespace {

// The sections under CENTRE that the steps read, and the element each lists.
enum class Section { Other, Materies, Activitats, Places, Aules, Cursos };

Section sectionNamed(const xml::StreamReader &reader)
{
    if (reader.isNamed("MATERIES"))
        return Section::Materies;
    if (reader.isNamed("ACTIVITATS"))
        return Section::Activitats;
    if (reader.isNamed("PLACES"))
        return Section::Places;
    if (reader.isNamed("AULES"))
        return Section::Aules;
    if (reader.isNamed("CURSOS"))
        return Section::Cursos;
    return Section::Other;
}

// Builds the records from the elements as the reader meets them. Only the
// depth of each element and the names above it say where it stands: the
// root (0), a section (1), a section's entry (2) or a course's group (3).
class RecordBuilder {
public:
    explicit RecordBuilder(const xml::StreamReader &reader) : m_reader(reader) {}

    void take()
    {
        switch (m_reader.depth()) {
        case 0:
            m_document.root = m_reader.name();
            // Under a root other than CENTRE the name and attributes are still recorded, but every
            // section becomes Other, so no records are taken.
            m_isCentre = m_reader.isNamed("CENTRE");
            // The root's attributes use QString::trimmed, while the entries below use trimControl.
            m_document.codi = m_reader.attribute("codi").trimmed();
            m_document.any = m_reader.attribute("any").trimmed();
            break;
        case 1:
            m_section = m_isCentre ? sectionNamed(m_reader) : Section::Other;
            break;
        case 2:
            // Any depth-2 element ends the previous course, so a GRUP is taken only when the
            // element just above it is a CURS.
            m_inCurs = false;
            takeEntry();
            break;
        case 3:
            // m_inCurs is set only right after a course is pushed, so back() is that course.
            if (m_inCurs && m_reader.isNamed("GRUP"))
                m_document.cursos.back().grups.push_back({trimmed("codi"), trimmed("nom")});
            break;
        default:
            break;
        }
    }

    CentreDocument finish() { return std::move(m_document); }

private:
    QString trimmed(const char *name) const { return trimControl(m_reader.attribute(name)); }

    void takeEntry()
    {
        switch (m_section) {
        case Section::Materies:
            if (m_reader.isNamed("MATERIA"))
                m_document.materies.append(trimmed("codi"), trimmed("curs"), trimmed("descripcio"), trimmed("curta"));
            break;
        case Section::Activitats:
            if (m_reader.isNamed("ACTIVITAT"))
                m_document.activitats.push_back({trimmed("codi"), trimmed("descripcio"), trimmed("curta")});
            break;
        case Section::Places:
            if (m_reader.isNamed("PLACA"))
                m_document.places.push_back({trimmed("codi"), trimmed("descripcio"), trimmed("curta")});
            break;
        case Section::Aules:
            if (m_reader.isNamed("AULA"))
                m_document.aules.push_back({trimmed("codi"), trimmed("descripcio")});
            break;
        case Section::Cursos:
            if (m_reader.isNamed("CURS")) {
                m_document.cursos.push_back({trimmed("codi"), trimmed("descripcio"), {}});
                m_inCurs = true;
            }
            break;
        case Section::Other:
            break;
        }
    }

    const xml::StreamReader &m_reader;
    CentreDocument m_document;
    bool m_isCentre = false;
    Section m_section = Section::Other;
    bool m_inCurs = false;
};

} // namespace

namespace {

CentreDocument readRecords(xml::StreamReader &reader)
{
    RecordBuilder builder(reader);
    while (reader.readNextElement())
        builder.take();
    return builder.finish();
}

} // namespace

CentreDocument readCentreDocument(const QByteArray &bytes, const QString &name)
{
    xml::StreamReader reader(bytes, name);
    return readRecords(reader);
}

CentreDocument readCentreDocument(const QString &path)
{
    xml::StreamReader reader(path);
    return readRecords(reader);
}

void requireCentreDocument(const CentreDocument &document, const QString &path)
{
    // A document with no element leaves root empty and is refused here as well.
    if (document.root != u"CENTRE")
        throw Error(Error::Kind::RefusedDocument,
                    QCoreApplication::translate(
                        "CentreDocument", "%1 no es un documento de centro de GestIB: su elemento raíz es %2, no CENTRE")
                        .arg(winpath::toWindows(path), document.root));
}

} // namespace centre_import
