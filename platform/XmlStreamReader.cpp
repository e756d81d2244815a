#include "platform/XmlStreamReader.h"

#include "platform/WholeFile.h"
#include "platform/WinPath.h"
#include "platform/XmlAttributeEntities.h"
#include "platform/XmlError.h"
#include "platform/XmlParser.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

namespace xml {

namespace {

QString fromXmlChar(const xmlChar *text)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(text));
}

} // namespace

QByteArray readDocumentBytes(const QString &path)
{
    QByteArray bytes;
    if (const std::optional<QString> reason = readWholeFile(path, bytes))
        throw XmlError(QCoreApplication::translate("XmlDocument", "No se puede leer %1: %2")
                           .arg(winpath::toWindows(path), *reason));
    return bytes;
}

namespace {

// What the parser is given at a time: large enough that each call finds many
// elements, small enough that what they hold stays small.
constexpr int chunkSize = 64 * 1024;

} // namespace

// The parser reports the elements of each piece of the document it is given
// to the handlers below, which keep what the reader gives of them. No tree is
// built: building and freeing one cost more than the parsing itself. The
// DOCTYPE's declarations are taken by libxml2's own handlers, so that its
// entities are known as the load knows them.
struct StreamReader::State {
    struct Attribute {
        const xmlChar *name; // in the parser's dictionary, which lives as long as the parse
        qsizetype valueAt;   // in `text`
        qsizetype valueSize;
    };
    struct Element {
        int depth;
        const xmlChar *prefix;
        const xmlChar *name;
        std::size_t firstAttribute; // in `attributes`
        std::size_t attributeCount;
        long line;
    };

    const QByteArray *bytes = nullptr; // the document in memory, or
    qsizetype given = 0;               // how much of it the parser has had;
    FileReading file;                  // the file read a piece at a time:
    QByteArray fileChunk;              // the piece the parser has,
    QByteArray ahead;                  // and the one that follows
    bool finished = false;             // the parser has had the whole document
    QString path;
    ParseErrors errors;
    xmlParserCtxtPtr ctxt = nullptr;
    std::optional<ThreadErrorHandler> threadHandler;
    std::optional<AttributeEntityExpander> expander;

    // The elements of the last piece, their attributes without prefix and the
    // values of these.
    std::vector<Element> elements;
    std::vector<Attribute> attributes;
    QByteArray text;
    std::size_t next = 0;
    const Element *element = nullptr; // the current one
    int depth = 0;                    // of the next start tag
    QSet<QByteArray> ids;  // the IDs given so far
    bool refused = false; // stopped at a fault only the load's tree finds
    bool ended = false;   // the parser reached the document's end

    explicit State(const QString &documentPath) : path(documentPath) {}
    ~State()
    {
        if (ctxt != nullptr) {
            xmlFreeDoc(ctxt->myDoc);
            xmlFreeParserCtxt(ctxt);
        }
    }

    // Without a first piece, the parser tells the encoding when it is given
    // the first bytes, once its reports come here.
    void start()
    {
        xmlSAXHandler handler{};
        xmlSAXVersion(&handler, 2);
        handler.startElementNs = &startElement;
        handler.endElementNs = &endElement;
        handler.characters = handler.ignorableWhitespace = &characters;
        handler.cdataBlock = &cdataBlock;
        handler.comment = &comment;
        handler.processingInstruction = &processingInstruction;
        handler.reference = &reference;
        handler.endDocument = &endDocument;
        // Every report of this parse comes here, so nothing reaches libxml2's
        // default printing on stderr.
        handler.serror = &recordError;
        const QByteArray url = QFile::encodeName(path);
        ctxt = xmlCreatePushParserCtxt(&handler, nullptr, nullptr, 0, url.constData());
        if (ctxt == nullptr)
            throw XmlError(QCoreApplication::translate("XmlParser", "No se puede leer %1: falta memoria")
                               .arg(winpath::toWindows(path)));
        ctxt->_private = this;
        xmlCtxtUseOptions(ctxt, XML_PARSE_NONET);
        threadHandler.emplace(&recordError, ctxt);
    }

    static void recordError(void *context, xmlErrorPtr error)
    {
        auto *parser = static_cast<xmlParserCtxtPtr>(context);
        recordParseError(static_cast<State *>(parser->_private)->errors, error);
    }

    // libxml2 parses an entity's replacement text where it is first
    // referenced, with a context of its own, and keeps the result as the
    // entity's content. That parse builds its tree as the load does, so that
    // the entity's text is the load's and later references take it from
    // there instead of parsing it again; the document itself builds none.
    static State *ofDocument(void *context)
    {
        auto *parser = static_cast<xmlParserCtxtPtr>(context);
        auto *state = static_cast<State *>(parser->_private);
        return state != nullptr && state->ctxt == parser ? state : nullptr;
    }

    static void startElement(void *context, const xmlChar *name, const xmlChar *prefix, const xmlChar *uri,
                             int namespaceCount, const xmlChar **namespaces, int attributeCount, int defaultedCount,
                             const xmlChar **attributeParts)
    {
        State *s = ofDocument(context);
        if (s == nullptr) {
            xmlSAX2StartElementNs(context, name, prefix, uri, namespaceCount, namespaces, attributeCount,
                                  defaultedCount, attributeParts);
            return;
        }
        // The tree the load builds refuses an element deeper than libxml2's
        // limit, and so does the reader, though it builds none.
        if (unsigned(s->depth) > xmlParserMaxDepth) {
            s->refuse();
            return;
        }
        const xmlDtdPtr dtd = s->ctxt->myDoc != nullptr ? s->ctxt->myDoc->intSubset : nullptr;
        const bool declaresAttributes = dtd != nullptr && dtd->attributes != nullptr;
        Element element{s->depth++, prefix, name, s->attributes.size(), 0, s->ctxt->input->line};
        // Each attribute comes as its name, prefix, namespace and its value
        // from its first byte to its end.
        for (int i = 0; i < attributeCount; ++i) {
            const xmlChar **parts = attributeParts + 5 * i;
            const auto *value = reinterpret_cast<const char *>(parts[3]);
            const qsizetype size = reinterpret_cast<const char *>(parts[4]) - value;
            if (declaresAttributes || parts[1] != nullptr) {
                s->noteId(prefix, name, parts[1], parts[0], QByteArrayView(value, size));
                // The stopped parser has let go of the text the values are in.
                if (s->refused)
                    return;
            }
            if (parts[1] != nullptr)
                continue;
            s->attributes.push_back({parts[0], s->text.size(), size});
            s->text.append(value, size);
            ++element.attributeCount;
        }
        s->elements.push_back(element);
    }

    // The load's tree registers IDs, xml:id and the attributes the DOCTYPE
    // declares of type ID, as their values are written, and refuses an
    // xml:id that is no name and an ID given twice.
    void noteId(const xmlChar *elementPrefix, const xmlChar *elementName, const xmlChar *prefix, const xmlChar *name,
                QByteArrayView value)
    {
        const bool xmlId = prefix != nullptr && xmlStrEqual(prefix, BAD_CAST "xml") && xmlStrEqual(name, BAD_CAST "id");
        const QByteArray id = value.toByteArray();
        if (xmlId) {
            if (xmlValidateNCName(BAD_CAST id.constData(), 1) != 0)
                return refuse();
        } else {
            const auto fullName = [](const xmlChar *p, const xmlChar *n) {
                const QByteArray local(reinterpret_cast<const char *>(n));
                return p == nullptr ? local : reinterpret_cast<const char *>(p) + QByteArray(":") + local;
            };
            const xmlAttributePtr declaration
                = xmlGetDtdAttrDesc(ctxt->myDoc->intSubset, BAD_CAST fullName(elementPrefix, elementName).constData(),
                                    BAD_CAST fullName(prefix, name).constData());
            if (declaration == nullptr || declaration->atype != XML_ATTRIBUTE_ID)
                return;
        }
        if (id.isEmpty())
            return;
        if (ids.contains(id))
            return refuse();
        ids.insert(id);
    }

    // Stops the parse at a fault that only the load's tree finds; the
    // refusal then comes from the load.
    void refuse()
    {
        refused = true;
        xmlStopParser(ctxt);
    }

    static void endElement(void *context, const xmlChar *name, const xmlChar *prefix, const xmlChar *uri)
    {
        if (State *s = ofDocument(context))
            --s->depth;
        else
            xmlSAX2EndElementNs(context, name, prefix, uri);
    }

    static void endDocument(void *context)
    {
        if (State *s = ofDocument(context))
            s->ended = true;
        xmlSAX2EndDocument(context);
    }

    static void characters(void *context, const xmlChar *text, int size)
    {
        if (ofDocument(context) == nullptr)
            xmlSAX2Characters(context, text, size);
    }

    static void cdataBlock(void *context, const xmlChar *text, int size)
    {
        if (ofDocument(context) == nullptr)
            xmlSAX2CDataBlock(context, text, size);
    }

    static void comment(void *context, const xmlChar *text)
    {
        if (ofDocument(context) == nullptr)
            xmlSAX2Comment(context, text);
    }

    static void processingInstruction(void *context, const xmlChar *target, const xmlChar *data)
    {
        if (ofDocument(context) == nullptr)
            xmlSAX2ProcessingInstruction(context, target, data);
    }

    static void reference(void *context, const xmlChar *name)
    {
        if (ofDocument(context) == nullptr)
            xmlSAX2Reference(context, name);
    }

    // What the file gives next, a piece at most.
    QByteArray readPiece()
    {
        QByteArray piece(chunkSize, Qt::Uninitialized);
        const qint64 size = file.read(piece.data(), piece.size());
        if (size < 0)
            fail();
        piece.truncate(size);
        return piece;
    }

    // Gives the parser the next piece of the document, the last one with its
    // end, after the elements of the one before have been read. A file is
    // read a piece ahead, so that its last piece goes with its end.
    void parseMore()
    {
        elements.clear();
        attributes.clear();
        text.clear();
        next = 0;
        QByteArrayView piece;
        if (bytes != nullptr) {
            piece = QByteArrayView(*bytes).sliced(given, std::min<qsizetype>(chunkSize, bytes->size() - given));
            given += piece.size();
            finished = given == bytes->size();
        } else {
            fileChunk = std::move(ahead);
            ahead = readPiece();
            piece = fileChunk;
            finished = ahead.isEmpty();
        }
        xmlParseChunk(ctxt, piece.data(), int(piece.size()), finished ? 1 : 0);
        // A parser stopped by a fault it does not report as one (a converter
        // that fails, for one) ends without reaching the document's end.
        if (!ctxt->wellFormed || errors.failed || refused || (ctxt->instate == XML_PARSER_EOF && !finished))
            fail();
        if (finished && (!ended || !errors.unplacedReason.isEmpty()))
            fail();
    }

    // Values with references are written out when their element is read, in
    // document order, as the load writes them out.
    void expandReferences(const Element &e)
    {
        for (std::size_t i = e.firstAttribute; i < e.firstAttribute + e.attributeCount; ++i) {
            Attribute &attribute = attributes[i];
            const auto *value = reinterpret_cast<const xmlChar *>(text.constData() + attribute.valueAt);
            if (std::memchr(value, '&', std::size_t(attribute.valueSize)) == nullptr)
                continue;
            if (!expander)
                expander.emplace(ctxt->myDoc, path);
            try {
                const QByteArray expanded
                    = expander->expandValue(attribute.name, value, int(attribute.valueSize), e.line);
                attribute.valueAt = text.size();
                attribute.valueSize = expanded.size();
                text.append(expanded);
            } catch (const XmlError &) {
                fail();
            }
        }
    }

    // A refused document gets the message a load of it gives: the reader
    // meets some faults at another column than the whole parse (it reads in
    // pieces) or, for entities in attributes, before a fault further on that
    // the load reports first. Refusals are rare, so the document is parsed
    // again whole to name its fault the same way.
    [[noreturn]] void fail()
    {
        const QByteArray whole = bytes ? *bytes : readDocumentBytes(path);
        xmlFreeDoc(parseDocument(path, whole));
        if (!errors.failed && ctxt != nullptr && ctxt->input != nullptr) {
            errors.line = ctxt->input->line;
            errors.column = ctxt->input->col;
        }
        throw XmlError(parseErrorMessage(path, errors));
    }
};

// The parse is the load's: no network, no external DTD or entity is loaded,
// entity references are not substituted by the parser and its limits against
// entity expansion stay on. Only the elements of the piece last given to the
// parser are held.
StreamReader::StreamReader(const QByteArray &bytes, const QString &path)
    : m_state(std::make_unique<State>(path))
{
    initLibxml();
    if (bytes.size() > std::numeric_limits<int>::max())
        throw XmlError(QCoreApplication::translate("XmlParser", "No se puede leer %1: el archivo es demasiado grande")
                           .arg(winpath::toWindows(path)));
    m_state->bytes = &bytes;
    m_state->start();
}

// The file is given to libxml2 a piece at a time, so that a large document
// is never held whole beside what is read from it.
StreamReader::StreamReader(const QString &path)
    : m_state(std::make_unique<State>(path))
{
    initLibxml();
    if (const std::optional<QString> reason = m_state->file.open(path))
        throw XmlError(QCoreApplication::translate("XmlDocument", "No se puede leer %1: %2")
                           .arg(winpath::toWindows(path), *reason));
    m_state->ahead = m_state->readPiece();
    m_state->start();
}

StreamReader::~StreamReader() = default;

bool StreamReader::readNextElement()
{
    State &s = *m_state;
    s.element = nullptr;
    while (s.next == s.elements.size()) {
        if (s.finished)
            return false;
        s.parseMore();
    }
    const State::Element &element = s.elements[s.next++];
    s.expandReferences(element);
    s.element = &element;
    return true;
}

int StreamReader::depth() const
{
    return m_state->element != nullptr ? m_state->element->depth : 0;
}

QString StreamReader::name() const
{
    const State::Element *element = m_state->element;
    if (element == nullptr)
        return {};
    if (element->prefix != nullptr)
        return fromXmlChar(element->prefix) + QLatin1Char(':') + fromXmlChar(element->name);
    return fromXmlChar(element->name);
}

bool StreamReader::isNamed(const char *name) const
{
    const State::Element *element = m_state->element;
    return element != nullptr && element->prefix == nullptr
           && std::strcmp(reinterpret_cast<const char *>(element->name), name) == 0;
}

QString StreamReader::attribute(const char *name) const
{
    const State &s = *m_state;
    if (s.element == nullptr)
        return {};
    const std::size_t end = s.element->firstAttribute + s.element->attributeCount;
    for (std::size_t i = s.element->firstAttribute; i < end; ++i) {
        const State::Attribute &attribute = s.attributes[i];
        if (std::strcmp(reinterpret_cast<const char *>(attribute.name), name) == 0)
            return QString::fromUtf8(s.text.constData() + attribute.valueAt, attribute.valueSize);
    }
    return {};
}

} // namespace xml
