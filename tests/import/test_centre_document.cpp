// The centre document read in one pass into the records the steps use,
// against the same document loaded whole and selected by element paths as
// the steps selected it before: the same records in the same order, and the
// same refusals with the same messages.
#include "import/CentreDocument.h"
#include "platform/XmlDocument.h"
#include "platform/XmlError.h"
#include "run/Trimming.h"
#include "tests/support/CentreDocuments.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace centre_import;

namespace {

// The attribute's text as the stream read trims it; a missing one reads as empty.
QString readTrimmed(const xml::AttributeMap &attributes, const QString &name)
{
    // Goes through trimControl rather than QString::trimmed, so the tree side trims the same
    // characters the one-pass read does; the case "blanks and controls trimmed" depends on this,
    // with tabs, CR and LF around the values and as character references.
    return trimControl(attributes.getNamedItem(name).text());
}

// Calls read(element, its attribute map) for every element of the selection, in document order.
template <class Read>
void forEachElement(const xml::NodeList &selection, Read read)
{
    // Indexes the list by length() and item(i), so records come out in the selection's own order
    // and the order comparison in describe() is meaningful.
    for (int i = 0; i < selection.length(); ++i) {
        const xml::Node element = selection.item(i);
        read(element, element.attributes());
    }
}

// What the steps read, as text: one line per record, each list in order.
QStringList describe(const CentreDocument &d)
{
    // The first two lines carry the root's name and the centre's code and year joined by '|', so a
    // document with another root, or with those attributes missing, still differs visibly.
    QStringList lines{QStringLiteral("root ") + d.root, QStringLiteral("centre ") + d.codi + u'|' + d.any};
    for (std::size_t i = 0; i < d.materies.size(); ++i) {
        const Materia m = d.materies[i];
        // Fields are joined with '|' even when empty, so a MATERIA with no attributes still gives
        // a line with three bars and keeps its place in the order.
        lines << QStringLiteral("MATERIA ") + QStringList{m.codi.toString(), m.curs, m.descripcio, m.curta}.join(u'|');
    }
    for (const Activitat &a : d.activitats)
        lines << QStringLiteral("ACTIVITAT ") + QStringList{a.codi, a.descripcio, a.curta}.join(u'|');
    for (const Placa &p : d.places)
        lines << QStringLiteral("PLACA ") + QStringList{p.codi, p.descripcio, p.curta}.join(u'|');
    for (const Aula &a : d.aules)
        lines << QStringLiteral("AULA ") + QStringList{a.codi, a.descripcio}.join(u'|');
    // Each CURS line is followed by its own GRUP lines, indented, so a group attached to the wrong
    // course changes the text even when the counts match.
    for (const Curs &c : d.cursos) {
        lines << QStringLiteral("CURS ") + QStringList{c.codi, c.descripcio}.join(u'|');
        for (const Grup &g : c.grups)
            lines << QStringLiteral("  GRUP ") + QStringList{g.codi, g.nom}.join(u'|');
    }
    return lines;
}

// The same records from the loaded tree, selected by the steps' paths.
CentreDocument fromTree(const xml::Document &doc)
{
    // Builds the expected records the way the steps did with the whole tree: one absolute path per
    // kind, then groups relative to each course.
    CentreDocument d;
    d.root = doc.documentElement().nodeName();
    const xml::AttributeMap centre = doc.documentElement().attributes();
    // The root's two attributes use QString::trimmed, while record attributes go through
    // readTrimmed; the one-pass read has to reproduce both rules.
    d.codi = centre.getNamedItem(QStringLiteral("codi")).text().trimmed();
    d.any = centre.getNamedItem(QStringLiteral("any")).text().trimmed();
    const auto read = [](const xml::AttributeMap &a, const char *name) { return readTrimmed(a, QString::fromLatin1(name)); };
    // Each path starts at /CENTRE, so a document with another root selects no records here; the
    // one-pass read must then give none either.
    forEachElement(doc.selectNodes(QStringLiteral("/CENTRE/MATERIES/MATERIA")), [&](const xml::Node &, const xml::AttributeMap &a) {
        d.materies.append(read(a, "codi"), read(a, "curs"), read(a, "descripcio"), read(a, "curta"));
    });
    forEachElement(doc.selectNodes(QStringLiteral("/CENTRE/ACTIVITATS/ACTIVITAT")), [&](const xml::Node &, const xml::AttributeMap &a) {
        d.activitats.push_back({read(a, "codi"), read(a, "descripcio"), read(a, "curta")});
    });
    forEachElement(doc.selectNodes(QStringLiteral("/CENTRE/PLACES/PLACA")), [&](const xml::Node &, const xml::AttributeMap &a) {
        d.places.push_back({read(a, "codi"), read(a, "descripcio"), read(a, "curta")});
    });
    forEachElement(doc.selectNodes(QStringLiteral("/CENTRE/AULES/AULA")), [&](const xml::Node &, const xml::AttributeMap &a) {
        d.aules.push_back({read(a, "codi"), read(a, "descripcio")});
    });
    forEachElement(doc.selectNodes(QStringLiteral("/CENTRE/CURSOS/CURS")), [&](const xml::Node &curs, const xml::AttributeMap &a) {
        Curs c{read(a, "codi"), read(a, "descripcio"), {}};
        // A relative path from this CURS, so only GRUP elements directly under it are taken; GRUP
        // elements nested deeper or under X, as in "same names at other depths", are left out.
        forEachElement(curs.selectNodes(QStringLiteral("GRUP")), [&](const xml::Node &, const xml::AttributeMap &g) {
            c.grups.push_back({read(g, "codi"), read(g, "nom")});
        });
        d.cursos.push_back(std::move(c));
    });
    return d;
}

// UTF-16 little-endian with a byte-order mark written first, for the case whose declaration says
// UTF-16.
QByteArray utf16(const QString &text)
{
    QStringEncoder encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    return encoder(text);
}

// Encodes the text to Latin-1 so the bytes agree with the ISO-8859-1 declaration that the case
// puts in front.
QByteArray latin1(const QString &text)
{
    return text.toLatin1();
}

// The sections appear in reverse of the order fromTree reads them. Codes and names padded with
// blanks and a tab check trimming, and the second CURS has no groups.
const QString sections = QStringLiteral(
    "<CURSOS><CURS codi=' 62 ' descripcio='1r ESO'><GRUP codi='g1' nom='A'/><GRUP codi='g2' nom=' B\t'/></CURS>"
    "<CURS codi='63' descripcio='2n ESO'/></CURSOS>"
    "<AULES><AULA codi='1' descripcio='Aula 1'/></AULES>"
    "<PLACES><PLACA codi='p1' descripcio='Matemàtiques' curta='MAT'/></PLACES>"
    "<ACTIVITATS><ACTIVITAT codi='TUT' descripcio='Tutoria' curta='TUT'/></ACTIVITATS>"
    "<MATERIES><MATERIA codi='1' curs='62' descripcio='Català' curta='CAT'/></MATERIES>");

// The prolog goes before the root element. The root's code is padded with blanks, so the trimming
// of the root's attributes is checked in every case built here.
QByteArray centre(const QString &body, const QString &prolog = {})
{
    return (prolog + QStringLiteral("<CENTRE codi=' 07001 ' any='2024'>") + body + QStringLiteral("</CENTRE>")).toUtf8();
}

struct SameRecordsCase {
    const char *name;
    QByteArray bytes;
};

// Lets gtest name a failing parameter by its case name instead of printing its bytes, which for
// "many pieces" would be very long.
void PrintTo(const SameRecordsCase &c, std::ostream *os) { *os << c.name; }

// Each case is only compared, side against side: whatever the path selection yields on these
// bytes, the one-pass read must yield the same lines.
const SameRecordsCase sameRecordsCases[] = {
    {"sections in another order", centre(sections)},
    {"repeated sections", centre(sections + QStringLiteral("<CURSOS><CURS codi='64'><GRUP codi='g9'/></CURS></CURSOS>"
                                                          "<MATERIES><MATERIA codi='2' curta='X'/></MATERIES>") + sections)},
    {"same names at other depths",
     centre(QStringLiteral("<MATERIA codi='top' curta='T'/><GRUP codi='gtop'/>"
                           "<AULES><MATERIA codi='inRooms'/><AULA codi='a1'><AULA codi='nested'/></AULA></AULES>"
                           "<CURSOS><GRUP codi='gx'/><CURS codi='c1'><GRUP codi='g1'><GRUP codi='deep'/></GRUP>"
                           "<X><GRUP codi='underX'/></X></CURS></CURSOS>"
                           "<X><CURSOS><CURS codi='elsewhere'/></CURSOS></X>"
                           "<MATERIES><X><MATERIA codi='deeper'/></X><CURS codi='inSubjects'/></MATERIES>"))},
    {"prefixed and lower-case names",
     centre(QStringLiteral("<x:MATERIES xmlns:x='urn:x'><x:MATERIA codi='p'/><MATERIA codi='q'/></x:MATERIES>"
                           "<materies><MATERIA codi='lower'/></materies>"
                           "<MATERIES xmlns='urn:d'><MATERIA codi='default' x:curta='no' xmlns:x='urn:x'/></MATERIES>"))},
    {"attributes missing", centre(QStringLiteral("<MATERIES><MATERIA/><MATERIA codi='1'/></MATERIES>"
                                                  "<CURSOS><CURS><GRUP/></CURS></CURSOS><PLACES><PLACA curta='c'/></PLACES>"))},
    {"comments, processing instructions and text between elements",
     centre(QStringLiteral("<!-- c --><?pi x?>text<MATERIES><!-- <MATERIA codi='no'/> --><?pi?>"
                           "<MATERIA codi='1'>inside<![CDATA[<MATERIA codi='cdata'/>]]></MATERIA>\n\t"
                           "<MATERIA codi='2'/></MATERIES><![CDATA[x]]>"),
            QStringLiteral("<?xml version='1.0'?><!-- before --><?pi before?>"))},
    {"references in attribute values",
     centre(QStringLiteral("<MATERIES><MATERIA codi='&amp;&lt;&#233;&#x20AC;' descripcio='&e;&t; fi &quot;' "
                           "curta='a&#9;b&#10;' curs='&e;'>&e;</MATERIA></MATERIES>"),
            QStringLiteral("<!DOCTYPE CENTRE [<!ENTITY e \"Educació\tFísica\"><!ENTITY t \"&e;!\">]>"))},
    {"byte-order mark", "\xEF\xBB\xBF" + centre(sections)},
    {"UTF-16 with declaration",
     utf16(QString::fromUtf8(centre(sections, QStringLiteral("<?xml version='1.0' encoding='UTF-16'?>\n"))))},
    {"ISO-8859-1 declared",
     latin1(QString::fromUtf8(centre(QStringLiteral("<AULES><AULA codi='1' descripcio='Educació física · pati'/></AULES>"),
                                     QStringLiteral("<?xml version='1.0' encoding='ISO-8859-1'?>\n"))))},
    {"another root", "<HORARI><MATERIES><MATERIA codi='1'/></MATERIES></HORARI>"},
    {"blanks and controls trimmed", centre(QStringLiteral("<AULES><AULA codi=' \t1\r\n ' descripcio='&#9; a &#10;'/></AULES>"))},
    {"an entity in text, then in attributes",
     centre(QStringLiteral("<MATERIES>&e;<MATERIA codi='&e;' descripcio='&e;&e;'>&e;</MATERIA></MATERIES>"),
            QStringLiteral("<!DOCTYPE CENTRE [<!ENTITY e \"E&#38;#38;F\">]>"))},
    {"IDs given once",
     centre(QStringLiteral("<AULES xml:id='aules'><AULA codi='1' id='a1'/><AULA codi='2' id='a2'/></AULES>"),
            QStringLiteral("<!DOCTYPE CENTRE [<!ATTLIST AULA id ID #IMPLIED>]>"))},
    {"many pieces", centre(sections.repeated(3000))},
};

// The fixture adds nothing; it only binds the case list to TEST_P.
class SameRecords : public testing::TestWithParam<SameRecordsCase> {};

TEST_P(SameRecords, AsTheTreeSelectedByPath)
{
    const SameRecordsCase &c = GetParam();
    xml::Document tree;
    // The tree is loaded first, so a document the load refuses fails here and never reaches the
    // comparison.
    tree.loadBytes(c.bytes, QStringLiteral("centre.xml"));
    const QStringList expected = describe(fromTree(tree));
    EXPECT_EQ(describe(readCentreDocument(c.bytes, QStringLiteral("centre.xml"))), expected);
}

INSTANTIATE_TEST_SUITE_P(Documents, SameRecords, testing::ValuesIn(sameRecordsCases));

// Uses the overload that reads from a path, so the file read is compared as well as reading from
// memory.
void expectSameRecordsOfFiles(const QStringList &files)
{
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        xml::Document tree;
        tree.load(file);
        EXPECT_EQ(describe(readCentreDocument(file)), describe(fromTree(tree)));
    }
}

TEST(SameRecordsOfFiles, OurDocuments)
{
    expectSameRecordsOfFiles({centreFixture(QStringLiteral("centre-escola.xml")),
                              centreFixture(QStringLiteral("centre-escola-seguent.xml")),
                              QStringLiteral(TESTS_SOURCE_DIR "/data/import/centre.xml")});
}

TEST(SameRecordsOfFiles, TheRealExports)
{
    // Everything after this line needs the sample exports that the two paths below name.
    SKIP_WITHOUT_GESTIB_SAMPLES();
    expectSameRecordsOfFiles(
        {gestibSample(QStringLiteral("centre-2018.xml")), gestibSample(QStringLiteral("centre-2019-variant.xml"))});
}

// Every document the load refuses, the one-pass read refuses with the same
// message, from memory and from its file read a piece at a time.
TEST(SameRefusals, AsTheLoad)
{
    // Ten entities, each of l1 to l9 being ten references to the one before, so &l9; stands for
    // 10^9 copies of "lol", about 3×10^9 characters.
    QByteArray laughs = "<!DOCTYPE A [<!ENTITY l0 \"lol\">";
    for (int i = 1; i < 10; ++i)
        laughs += "<!ENTITY l" + QByteArray::number(i) + " \""
            + QByteArray("&l" + QByteArray::number(i - 1) + ";").repeated(10) + "\">";
    // The loop leaves the internal subset open; this closes it so each case can add its own root.
    laughs += "]>\n";
    // Each entry must be refused by the load; the assert further down stops the run if one is not.
    // Two entries repeat a 50000-byte entity 20000 times, which comes to 10^9 characters. Others
    // give values, names and comments one byte past 10,000,000 or 50,000, nest 300 levels, or
    // repeat IDs.
    const QByteArray cases[] = {
        "<CENTRE>\n  <CURSOS>\n  </CURS>\n</CENTRE>",
        "<CENTRE>\n<AULA descripcio=\"&nbsp;\"/></CENTRE>",
        "<!DOCTYPE CENTRE SYSTEM \"centre.dtd\">\n<CENTRE x=\"&nbsp;\"/>",
        "<CENTRE>\n<AULA codi=\"1\" codi=\"2\"/></CENTRE>",
        "<CENTRE>\n<AULA descripcio=\"\xFF\xFE\"/></CENTRE>",
        "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<CENTRE>\n<AULA descripcio=\"\x81\"/></CENTRE>",
        "<?xml version=\"1.0\" encoding=\"x-unknown\"?>\n<CENTRE/>",
        "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<CENTRE/>",
        "<CENTRE>\n<AULA descripcio=\"a<b\"/></CENTRE>",
        "<CENTRE>\n<AULA codi=1/></CENTRE>",
        "<CENTRE>\n<AULA descripcio=\"Física & Química\"/></CENTRE>",
        "<CENTRE/>\n<CENTRE/>",
        "<CENTRE>\n<CURSOS/>\n",
        "",
        "  \r\n\t\n",
        "CODI;NIVEL;CURSO\n62;ESO;1\n",
        QByteArray("PK\x03\x04\x14\x00\x00\x00", 8),
        QByteArray("\0\0<\0\nL", 6), // four bytes that name an encoding libxml2 cannot read
        "<CENTRE>\n<AULA descripcio=\"a\x01\"/></CENTRE>",
        laughs + "<A v=\"&l9;\"/>",
        laughs + "<A>&l9;</A>",
        "<!DOCTYPE A [<!ENTITY a \"&b;\"><!ENTITY b \"&a;\">]>\n<A>&a;</A>",
        "<!DOCTYPE A [<!ENTITY a \"x&a;\">]>\n<A v=\"&a;\"/>",
        "<!DOCTYPE A [<!ENTITY b \"" + QByteArray(50000, 'x') + "\">]>\n<A v=\"" + QByteArray("&b;").repeated(20000) + "\"/>",
        "<!DOCTYPE A [<!ENTITY b \"" + QByteArray(50000, 'x') + "\">]>\n<CENTRE><X v=\"" + QByteArray("&b;").repeated(20000)
            + "\"/></CENTRE>",
        "<!DOCTYPE A [<!ENTITY s SYSTEM \"/etc/passwd\">]>\n<A v=\"&s;\"/>",
        QByteArray("<A>").repeated(300) + QByteArray("</A>").repeated(300),
        "<A v=\"" + QByteArray(10'000'001, 'x') + "\"/>",
        "<A" + QByteArray(50'001, 'x') + "/>",
        "<A><!--" + QByteArray(10'000'001, 'x') + "--></A>",
        "<CENTRE><MATERIES><MATERIA codi='1'/></MATERIES>\n<MATERIES></CENTRE>",
        "<A>\n<B xml:id=\"1a\"/></A>",
        "<A>\n<B xml:id=\"a\"/><C xml:id=\"a\"/></A>",
        "<!DOCTYPE A [<!ATTLIST B n ID #IMPLIED>]>\n<A><B n=\"a\"/><B n=\"b\"/>\n<B n=\"a\"/></A>",
    };
    // One file path is reused for every case; the Truncate on open keeps bytes of a longer earlier
    // case from being left at its end.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("centre.xml"));
    for (const QByteArray &bytes : cases) {
        SCOPED_TRACE(bytes.left(80).toStdString());
        QString loadMessage;
        // The load's message is captured first and becomes the expected text for the one-pass
        // read.
        try {
            xml::Document tree;
            tree.loadBytes(bytes, QStringLiteral("centre.xml"));
        } catch (const xml::XmlError &e) {
            loadMessage = e.message();
        }
        ASSERT_FALSE(loadMessage.isEmpty()) << "the load takes it";
        try {
            readCentreDocument(bytes, QStringLiteral("centre.xml"));
            // Reached only when the read returns normally, which counts as a failure because the
            // load refused the same bytes.
            ADD_FAILURE() << "no error";
        } catch (const xml::XmlError &e) {
            // Compared as std::string so that a mismatch prints both messages as readable text.
            EXPECT_EQ(e.message().toStdString(), loadMessage.toStdString());
        }

        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // A short write would test a different document than the in-memory run, so the byte count
        // must match.
        ASSERT_EQ(file.write(bytes), bytes.size());
        file.close();
        QString fileMessage;
        try {
            xml::Document tree;
            // The file load may word its refusal differently from the in-memory load, so it gets
            // its own expected message.
            tree.load(path);
        } catch (const xml::XmlError &e) {
            fileMessage = e.message();
        }
        ASSERT_FALSE(fileMessage.isEmpty()) << "the load takes the file";
        try {
            readCentreDocument(path);
            ADD_FAILURE() << "no error from the file";
        } catch (const xml::XmlError &e) {
            EXPECT_EQ(e.message().toStdString(), fileMessage.toStdString());
        }
    }
}

// A file that cannot be read is refused as the load refuses it.
TEST(SameRefusals, OfAFileThatCannotBeRead)
{
    QTemporaryDir dir;
    // One path names no file and the other is the directory itself; neither can be read as a
    // document.
    for (const QString &path : {dir.filePath(QStringLiteral("absent.xml")), dir.path()}) {
        SCOPED_TRACE(path.toStdString());
        QString loadMessage;
        try {
            xml::Document tree;
            tree.load(path);
        } catch (const xml::XmlError &e) {
            loadMessage = e.message();
        }
        ASSERT_FALSE(loadMessage.isEmpty());
        try {
            readCentreDocument(path);
            ADD_FAILURE() << "no error";
        } catch (const xml::XmlError &e) {
            // The messages must match exactly, as with the refusals of content above.
            EXPECT_EQ(e.message(), loadMessage);
        }
    }
}

} // namespace
