/*
 * An empty registration, since libxml2's iconv already decodes these code pages here.
 */
#include "platform/XmlCodePages.h"

void registerXmlCodePages() {}
