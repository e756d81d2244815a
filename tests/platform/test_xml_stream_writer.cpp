// Documents written element by element: the exact bytes, the tree as
// python's XML parser reads it back (an independent reader), and the older
// file whole whenever writing fails.
#include "platform/WinPath.h"
#include "platform/XmlError.h"
#include "platform/XmlStreamWriter.h"

#include "tests/support/DebianPython.h"
#include "tests/support/FailedWholeFileWrite.h"
#include "tests/support/FileBytes.h"

#include <gtest/gtest.h>

// A full disk is a file-size limit, which only Linux sets for a test.
#ifndef _WIN32
#include "tests/support/FileSizeLimit.h"
#endif

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <stdexcept>

using xml::StreamWriter;
using xml::XmlError;

namespace {

struct Tree {
    QString name;
    QList<std::pair<QString, QString>> attributes;
    QList<Tree> children;
};

// Writes the tree depth first. All of a node's attributes go out before its first child, because
// the writer rejects an attribute that comes after a child (see BuildingMistakesAreErrors).
void stream(StreamWriter &writer, const Tree &tree)
{
    writer.startElement(tree.name);
    for (const auto &[name, value] : tree.attributes)
        writer.attribute(name, value);
    for (const Tree &child : tree.children)
        stream(writer, child);
    writer.endElement();
}

// The tree as python's ElementTree reads it: tag, attributes in file order,
// text, tail and children.
const char *pythonTreeScript = R"(
import json, sys, xml.etree.ElementTree as ET
def tree(e):
    return {"tag": e.tag, "attributes": [[k, v] for k, v in e.attrib.items()],
            "text": e.text or "", "tail": e.tail or "", "children": [tree(c) for c in e]}
print(json.dumps(tree(ET.parse(sys.argv[1]).getroot())))
)";

// Runs the script through debian_python with the path in its Linux form. A run that fails or exits
// non-zero throws, carrying python's stderr, so a document python cannot parse fails the test
// instead of being compared as an empty object.
QJsonObject readWithPython(const QString &path)
{
    const debian_python::Result python = debian_python::run(
        {QStringLiteral("-c"), QString::fromUtf8(pythonTreeScript), debian_python::linuxPath(path)});
    if (!python.ran || python.status != 0)
        throw std::runtime_error("python could not read " + path.toStdString() + ": " + python.err.toStdString());
    return QJsonDocument::fromJson(python.out).object();
}

// What python must read back for a tree we wrote: no text anywhere.
QJsonObject expectedTree(const Tree &tree)
{
    // Attributes become [name, value] pairs in the tree's order, matching the list the script
    // builds from e.attrib.items().
    QJsonArray attributes;
    for (const auto &[name, value] : tree.attributes)
        attributes.append(QJsonArray{name, value});
    QJsonArray children;
    for (const Tree &child : tree.children)
        children.append(expectedTree(child));
    // QJsonObject equality ignores the order of keys, so only these five keys and their values
    // have to match the script's output.
    return {{"tag", tree.name}, {"attributes", attributes}, {"text", ""}, {"tail", ""}, {"children", children}};
}

// The empty curs value checks that an empty attribute is written as curs="" and not dropped.
Tree sessio(const QString &placa, const QString &value)
{
    return {"SESSIO", {{"placa", placa}, {"curs", ""}, {"aula", value}}, {}};
}

// Two sessions as the export writes them, nine attributes each.
Tree timetable()
{
    // This session's values hold every character that must be escaped in a double-quoted
    // attribute, plus tab, LF and CR. Those three must become character references (&#9; &#10;
    // &#13;) so a reader that normalises attribute values gets them back instead of spaces.
    const Tree one{"SESSIO",
                   {{"placa", "8071"},
                    {"curs", "62"},
                    {"grup", "620001"},
                    {"dia", "1"},
                    {"hora", "8:00"},
                    {"durada", "55"},
                    {"aula", "A&B <1> \"x\" 'y'"},
                    {"materia", "tab\there\nLF\rCR\r\nCRLF  "},
                    {"activitat", "Pati · àé €"}},
                   {}};
    // Empty attribute values between non-empty ones must still keep their place in the written
    // order.
    const Tree two{"SESSIO",
                   {{"placa", "8072"}, {"curs", ""}, {"grup", ""}, {"dia", "5"}, {"hora", "13:45"},
                    {"durada", "25"}, {"aula", ""}, {"materia", ""}, {"activitat", "GUARDIA"}},
                   {}};
    return {"HORARI", {}, {{"SESSIONS", {}, {one, two}}}};
}

// The exact output has no XML declaration and no whitespace between elements. Empty elements are
// self-closed, and one newline follows the root. The apostrophe stays raw because values are
// double-quoted, while every > becomes &gt;.
const QByteArray timetableBytes =
    "<HORARI><SESSIONS>"
    "<SESSIO placa=\"8071\" curs=\"62\" grup=\"620001\" dia=\"1\" hora=\"8:00\" durada=\"55\" "
    "aula=\"A&amp;B &lt;1&gt; &quot;x&quot; 'y'\" materia=\"tab&#9;here&#10;LF&#13;CR&#13;&#10;CRLF  \" "
    "activitat=\"Pati \xC2\xB7 \xC3\xA0\xC3\xA9 \xE2\x82\xAC\"/>"
    "<SESSIO placa=\"8072\" curs=\"\" grup=\"\" dia=\"5\" hora=\"13:45\" durada=\"25\" aula=\"\" materia=\"\" "
    "activitat=\"GUARDIA\"/>"
    "</SESSIONS></HORARI>\n";

// Enough sessions (about 60 bytes each) that the writer hands the file
// several of its 256 KiB blocks.
constexpr int kSeveralBlocks = 15000;

// The value differs with i, so a block written twice or lost changes the bytes. It also holds
// non-ASCII characters, so multi-byte UTF-8 sequences land at many offsets in the stream.
QString manySessionsAula(int i) { return QStringLiteral("Aula %1 · àé €").arg(i); }

Tree manySessions(int count)
{
    // With kSeveralBlocks sessions of about 60 bytes, the document is roughly 900,000 bytes, which
    // is more than three 256 KiB blocks.
    Tree sessions{"SESSIONS", {}, {}};
    for (int i = 0; i < count; ++i)
        sessions.children << sessio(QString::number(i), manySessionsAula(i));
    return {"HORARI", {}, {sessions}};
}

// Built by hand in the attribute order placa, curs, aula that sessio uses, so the test does not
// depend on the writer's own logic.
QByteArray manySessionsBytes(int count)
{
    QByteArray bytes = "<HORARI><SESSIONS>";
    for (int i = 0; i < count; ++i)
        bytes += "<SESSIO placa=\"" + QByteArray::number(i) + "\" curs=\"\" aula=\"" + manySessionsAula(i).toUtf8()
                 + "\"/>";
    return bytes + "</SESSIONS></HORARI>\n";
}

struct Case {
    const char *name;
    Tree tree;
    QByteArray bytes;
};

void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

// markup_and_line_breaks adds "]]>" to show that > is escaped even where it does not close a tag.
// characters_beyond_ascii checks that values beyond ASCII come out as the very UTF-8 bytes they
// were built from.
const std::vector<Case> cases = {
    {"empty_root", {"HORARI", {}, {}}, "<HORARI/>\n"},
    {"empty_sessions", {"HORARI", {}, {{"SESSIONS", {}, {}}}}, "<HORARI><SESSIONS/></HORARI>\n"},
    {"markup_and_line_breaks",
     {"HORARI", {}, {{"SESSIONS", {}, {sessio("A&B <1> \"x\" 'y'", "tab\there\nLF\rCR\r\nCRLF  ]]>")}}}},
     "<HORARI><SESSIONS><SESSIO placa=\"A&amp;B &lt;1&gt; &quot;x&quot; 'y'\" curs=\"\" "
     "aula=\"tab&#9;here&#10;LF&#13;CR&#13;&#10;CRLF  ]]&gt;\"/></SESSIONS></HORARI>\n"},
    {"characters_beyond_ascii",
     {"HORARI", {}, {{"SESSIONS", {}, {sessio("Pati · àé €", QString::fromUtf8("\xF0\x9F\x98\x80 \xEF\xBF\xBD"))}}}},
     "<HORARI><SESSIONS><SESSIO placa=\"Pati \xC2\xB7 \xC3\xA0\xC3\xA9 \xE2\x82\xAC\" curs=\"\" "
     "aula=\"\xF0\x9F\x98\x80 \xEF\xBF\xBD\"/></SESSIONS></HORARI>\n"},
    {"attributes_on_an_element_with_children",
     {"A", {{"x", "1"}}, {{"B", {{"y", ""}}, {{"C", {}, {}}}}, {"D", {}, {}}}},
     "<A x=\"1\"><B y=\"\"><C/></B><D/></A>\n"},
    {"timetable", timetable(), timetableBytes},
    {"several_blocks", manySessions(kSeveralBlocks), manySessionsBytes(kSeveralBlocks)},
};

class StreamedDocument : public testing::TestWithParam<Case> {};

// The document only counts once commit has run. The bytes are then checked exactly, and the parsed
// tree must match the tree that was streamed.
TEST_P(StreamedDocument, BytesAndTheTreeAnIndependentReaderSees)
{
    QTemporaryDir dir;
    const Case &c = GetParam();
    const QString path = dir.filePath(QStringLiteral("SolucioHorari.xml"));
    StreamWriter writer(path);
    stream(writer, c.tree);
    writer.commit();
    EXPECT_EQ(readFileBytes(path), c.bytes);
    EXPECT_EQ(readWithPython(path), expectedTree(c.tree));
}

INSTANTIATE_TEST_SUITE_P(Trees, StreamedDocument, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

TEST(StreamWriter, CommitReplacesAnOlderFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("SolucioHorari.xml"));
    // The older file is far longer than the new one. Writing in place without truncating would
    // leave old bytes after "<HORARI/>\n".
    writeFileBytes(path, "<HORARI><SESSIONS>" + QByteArray("<SESSIO placa=\"old\"/>").repeated(100) + "</SESSIONS></HORARI>");
    StreamWriter writer(path);
    writer.startElement(QStringLiteral("HORARI"));
    writer.endElement();
    writer.commit();
    EXPECT_EQ(readFileBytes(path), QByteArray("<HORARI/>\n"));
    // Listing hidden files as well checks that no temporary file is left beside the result.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"SolucioHorari.xml"});
}

TEST(StreamWriter, FailedWritesKeepTheOldFileAndNameTheFile)
{
    expectFailedWritesKeepTheOldFile<XmlError>(
        QStringLiteral("SolucioHorari.xml"), "<HORARI><SESSIONS><SESSIO placa=\"old\"/></SESSIONS></HORARI>",
        [](const QString &path) {
            StreamWriter writer(path);
            stream(writer, timetable());
            writer.commit();
        },
        [](const XmlError &e, const QString &path) {
            // The error names the file by its Windows path, as toWindows gives it, not by the
            // local path.
            EXPECT_TRUE(e.message().contains(winpath::toWindows(path))) << e.what();
        });
}

// However writing ends early, the older file stays as it was, and no
// temporary file is left beside it.
TEST(StreamWriter, FailureLeavesTheOlderFileWhole)
{
    const QByteArray older = "<HORARI><SESSIONS><SESSIO placa=\"older\"/></SESSIONS></HORARI>\n";
    const struct {
        const char *name;
        std::function<void(StreamWriter &)> write;
        bool limitSize;
    } cases[] = {
        {"run fails before the end",
         [](StreamWriter &w) {
             // Several blocks have gone to the writer before the throw, so the older file must
             // survive partial output.
             stream(w, manySessions(kSeveralBlocks));
             // A std::runtime_error, not an XmlError, so the second catch takes it and no message
             // is checked.
             throw std::runtime_error("the run fails");
         },
         false},
        {"character XML cannot hold",
         [](StreamWriter &w) {
             w.startElement(QStringLiteral("SESSIO"));
             // The bell character cannot appear in XML, so attribute itself must throw XmlError.
             w.attribute(QStringLiteral("placa"), QStringLiteral("bell\x07"));
         },
         false},
        {"element left open", [](StreamWriter &w) { w.startElement(QStringLiteral("HORARI")); w.commit(); }, false},
#ifndef _WIN32
        {"disk full midway",
         [](StreamWriter &w) {
             // Under a 64 KiB + 100 byte limit, this roughly 900,000-byte document fails partway
             // through a block write.
             stream(w, manySessions(kSeveralBlocks));
             w.commit();
         },
         true},
#endif
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("SolucioHorari.xml"));
        writeFileBytes(path, older);
        try {
#ifndef _WIN32
            // The limit exists only in its own case and only within the try block, so the file
            // checks after the catch are not made under it.
            std::optional<FileSizeLimit> limit;
            if (c.limitSize)
                limit.emplace(64 * 1024 + 100);
#endif
            // The writer is built after the limit is set, so all of its writes run under the
            // limit.
            StreamWriter writer(path);
            c.write(writer);
            // Reached only if the case finished without any exception.
            ADD_FAILURE() << "no error";
        } catch (const XmlError &e) {
            if (c.limitSize) {
                // Only the size-limit failure has a fixed message: the Windows path plus the
                // reason text.
                EXPECT_EQ(e.message(), QStringLiteral("No se puede escribir %1: el archivo supera el tamaño máximo permitido")
                                           .arg(winpath::toWindows(path)));
            }
        } catch (const std::runtime_error &) {
        }
        // Every case, whatever it threw, must leave the older bytes and only the one file in the
        // folder.
        EXPECT_EQ(readFileBytes(path), older);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"SolucioHorari.xml"});
    }
}

TEST(StreamWriter, BuildingMistakesAreErrors)
{
    const struct {
        const char *name;
        std::function<void(StreamWriter &)> act;
    } cases[] = {
        {"element name starting with a digit", [](StreamWriter &w) { w.startElement(QStringLiteral("1A")); }},
        {"empty element name", [](StreamWriter &w) { w.startElement(QString()); }},
        {"attribute name with a blank",
         [](StreamWriter &w) { w.attribute(QStringLiteral("a b"), QStringLiteral("1")); }},
        {"control character in a value", [](StreamWriter &w) { w.attribute(QStringLiteral("a"), QStringLiteral("x\x01")); }},
        {"U+FFFF in a value", [](StreamWriter &w) { w.attribute(QStringLiteral("a"), QString(QChar(0xFFFF))); }},
        {"attribute after a child",
         [](StreamWriter &w) {
             w.startElement(QStringLiteral("SESSIONS"));
             // Closing SESSIONS makes it a finished child of HORARI, so the next attribute would
             // belong to HORARI after its child.
             w.endElement();
             w.attribute(QStringLiteral("a"), QString());
         }},
        {"end of no element",
         [](StreamWriter &w) {
             // The first call closes HORARI; the second has no element left to close.
             w.endElement();
             w.endElement();
         }},
    };
    QTemporaryDir dir;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh writer for each case keeps one case's error from leaving state behind for the
        // next. HORARI is opened first so each act runs inside a root element.
        StreamWriter writer(dir.filePath(QStringLiteral("SolucioHorari.xml")));
        writer.startElement(QStringLiteral("HORARI"));
        EXPECT_THROW(c.act(writer), XmlError);
    }
}

TEST(StreamWriter, MissingFolderIsAnErrorNamingTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing/SolucioHorari.xml"));
    try {
        // The constructor alone must fail when the folder is missing, before any element is
        // written.
        StreamWriter writer(path);
        ADD_FAILURE() << "no error";
    } catch (const XmlError &e) {
        // The Spanish message names the file by its Windows path, followed by the system's reason.
        EXPECT_EQ(e.message(), QStringLiteral("No se puede escribir %1: no existe el archivo o la carpeta")
                                   .arg(winpath::toWindows(path)));
    }
}

} // namespace
