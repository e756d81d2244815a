/*
 * Flattens attribute values that still hold entity references into plain text. It works either on
 * a built tree, where expandElements walks the elements and rewrites each affected attribute, or
 * on one raw value through expandValue. Both paths meet in plainText, which copies literal parts
 * and appends each entity's replacement, following nested references. Every appended byte adds to
 * m_expanded, which one expander keeps across all its calls, so the limit bounds a whole document
 * rather than one attribute.
 */
#include "platform/XmlAttributeEntities.h"

#include "platform/WinPath.h"
#include "platform/XmlError.h"

#include <QCoreApplication>
#include <libxml/entities.h>

#include <memory>

namespace xml {

namespace {

// libxml2's own limit for one text.
constexpr qsizetype maxAttributeExpansion = 10'000'000;

} // namespace

void AttributeEntityExpander::expandElements(xmlNodePtr first)
{
    for (xmlNodePtr node = first; node != nullptr; node = node->next) {
        if (node->type != XML_ELEMENT_NODE)
            continue;
        expandAttributes(node);
        // An element's attributes are done before its descendants', so the total crosses the limit
        // at an attribute met in document order.
        expandElements(node->children);
    }
}

void AttributeEntityExpander::expandAttributes(xmlNodePtr element)
{
    for (xmlAttrPtr attr = element->properties; attr != nullptr; attr = attr->next)
        expandAttribute(element, attr);
}

void AttributeEntityExpander::expandAttribute(xmlNodePtr element, xmlAttrPtr attr)
{
    bool hasReference = false;
    for (xmlNodePtr part = attr->children; part != nullptr; part = part->next)
        hasReference |= part->type == XML_ENTITY_REF_NODE;
    // Values made only of literal text are left as the tree holds them.
    if (!hasReference)
        return;
    const QByteArray value = plainText(attr->children, attr->name, xmlGetLineNo(element));
    // Set with the attribute's own namespace, so it replaces that attribute's value instead of
    // adding another.
    xmlSetNsProp(element, attr->ns, attr->name, BAD_CAST value.constData());
}

QByteArray AttributeEntityExpander::expandValue(const xmlChar *attribute, const xmlChar *value, int length, long line)
{
    // The parts the tree would give the attribute.
    const std::unique_ptr<xmlNode, decltype(&xmlFreeNodeList)> parts(xmlStringLenGetNodeList(m_doc, value, length),
                                                                      &xmlFreeNodeList);
    // The parsed parts are freed when this returns, even when plainText throws.
    return plainText(parts.get(), attribute, line);
}

QByteArray AttributeEntityExpander::plainText(xmlNodePtr parts, const xmlChar *attribute, long line)
{
    QByteArray value;
    for (xmlNodePtr part = parts; part != nullptr; part = part->next) {
        if (part->type != XML_ENTITY_REF_NODE) {
            value += reinterpret_cast<const char *>(part->content);
            continue;
        }
        const qsizetype start = value.size();
        appendReplacement(part->name, attribute, line, value);
        // Only the replacement is normalised: an entity whose text is "a<tab>b" adds "a b", while
        // literal parts are copied unchanged.
        for (qsizetype i = start; i < value.size(); ++i) {
            if (value[i] == '\t' || value[i] == '\n' || value[i] == '\r')
                value[i] = ' ';
        }
    }
    return value;
}

// The parser has refused undeclared entities and reference loops.
void AttributeEntityExpander::appendReplacement(const xmlChar *entityName, const xmlChar *attribute, long line,
                                                QByteArray &value)
{
    xmlEntityPtr entity = xmlGetDocEntity(m_doc, entityName);
    if (entity == nullptr)
        return;
    // An entity without parsed children gives its raw content; with children, nested references
    // are followed and text and CDATA parts appended.
    if (entity->children == nullptr) {
        append(reinterpret_cast<const char *>(entity->content), attribute, line, value);
        return;
    }
    for (xmlNodePtr part = entity->children; part != nullptr; part = part->next) {
        if (part->type == XML_ENTITY_REF_NODE)
            appendReplacement(part->name, attribute, line, value);
        else if (part->type == XML_TEXT_NODE || part->type == XML_CDATA_SECTION_NODE)
            append(reinterpret_cast<const char *>(part->content), attribute, line, value);
    }
}

void AttributeEntityExpander::append(const char *text, const xmlChar *attribute, long line, QByteArray &value)
{
    const qsizetype length = text != nullptr ? qsizetype(qstrlen(text)) : 0;
    m_expanded += length;
    // The total is checked before appending and counts every attribute so far: two replacements of
    // 6,000,000 bytes reach 12,000,000 and throw.
    if (m_expanded > maxAttributeExpansion)
        throw XmlError(QCoreApplication::translate("XmlParser",
                                                   "Error en %1, línea %2: las referencias a entidades del atributo "
                                                   "\"%3\" dan más texto del admitido (%4 bytes)")
                           .arg(winpath::toWindows(m_path))
                           .arg(line)
                           .arg(QString::fromUtf8(reinterpret_cast<const char *>(attribute)))
                           .arg(maxAttributeExpansion));
    value.append(text, length);
}

} // namespace xml
