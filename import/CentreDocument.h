#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

namespace centre_import {

// What the import's steps read of a GestIB centre document, read in one pass:
// each list in document order, taken only from the element paths the steps
// read (/CENTRE/MATERIES/MATERIA and so on; an element of the same name
// elsewhere is not one of them), each attribute trimmed as readTrimmed
// trims it, a missing one empty.
//
// A subject is a view, valid while the subjects that give it are held.
struct Materia {
    QStringView codi;
    const QString &curs, &descripcio, &curta;
};
struct Activitat {
    QString codi, descripcio, curta;
};
struct Placa {
    QString codi, descripcio, curta;
};
struct Aula {
    QString codi, descripcio;
};
struct Grup {
    QString codi, nom;
};
struct Curs {
    QString codi, descripcio;
    std::vector<Grup> grups; // the course's own GRUP children
};

// The subjects, most of what a large centre's document holds (70,000 at a
// hundred times a large school), held compactly: every code in one text with
// its place in it, and the course, name and short name, which repeat from
// course to course, held once for all the subjects that give them.
class Materies {
public:
    void append(QStringView codi, const QString &curs, const QString &descripcio, const QString &curta);
    std::size_t size() const { return m_subjects.size(); }
    bool empty() const { return m_subjects.empty(); }
    Materia operator[](std::size_t i) const;
    // Lets every subject go.
    void clear();

private:
    std::uint32_t held(const QString &text);

    struct Subject {
        std::uint32_t codiBegin, codiSize;
        std::uint32_t curs, descripcio, curta; // in m_texts
    };
    std::deque<Subject> m_subjects;
    QString m_codes;
    std::vector<QString> m_texts;
    QHash<QString, std::uint32_t> m_textNumbers;
};

// The sections grow a block at a time, never copied into a larger array as
// they are read, and give back their blocks as they are written.
struct CentreDocument {
    QString root; // the root element's name as written
    // The root's codi and any, with blanks trimmed, for the kept tables' manifest.
    QString codi, any;
    Materies materies;                // /CENTRE/MATERIES/MATERIA
    std::deque<Activitat> activitats; // /CENTRE/ACTIVITATS/ACTIVITAT
    std::deque<Placa> places;         // /CENTRE/PLACES/PLACA
    std::deque<Aula> aules;           // /CENTRE/AULES/AULA
    std::deque<Curs> cursos;          // /CENTRE/CURSOS/CURS and their GRUP
};

// Calls write(record) for every record of a section, in document order,
// letting each record go once it is written, and leaves the section empty:
// the records of a large centre are most of what the import holds, and the
// step's own look-ups then grow into the room its records leave.
template <class Record, class Write>
void writeAndRelease(std::deque<Record> &section, Write write)
{
    while (!section.empty()) {
        write(std::as_const(section.front()));
        section.pop_front();
    }
}

// The same for the subjects, let go together once all are written.
template <class Write>
void writeAndRelease(Materies &materies, Write write)
{
    for (std::size_t i = 0; i < materies.size(); ++i)
        write(materies[i]);
    materies.clear();
}

// Reads the centre document at `path` in one pass; nothing of it is kept but
// the records. A file that is not well-formed XML is refused as
// xml::Document::load refuses it, with the same messages. A root other than
// CENTRE gives no records (see requireCentreDocument).
CentreDocument readCentreDocument(const QString &path);
// The same of a document held in memory; errors name it `name`.
CentreDocument readCentreDocument(const QByteArray &bytes, const QString &name);

// Refuses a document whose root is not CENTRE, naming the file at `path`:
// every step re-creates its tables before it reads the document, so another
// kind of document would end in empty tables and a finished run.
void requireCentreDocument(const CentreDocument &document, const QString &path);

} // namespace centre_import
