#pragma once

// Makes libxml2 read documents that declare a Windows code page. On Linux its
// iconv already knows them all; on Windows libxml2 is built without iconv and
// knows only UTF-8, UTF-16, ISO-8859-x and ASCII, so the code page of GestIB's
// documents (windows-1252) gets a decoder of our own. Called once, after
// libxml2 is initialised.
void registerXmlCodePages();
