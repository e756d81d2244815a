#include "platform/XmlCodePages.h"

#include "platform/Cp1252.h"

#include <libxml/encoding.h>

#include <array>

namespace {

// Code page 1252 to UTF-8, as libxml2 calls its decoders: as many whole
// characters as fit, telling how much of each buffer was used; -2 at a byte
// the code page does not define.
int cp1252ToUtf8(unsigned char *out, int *outlen, const unsigned char *in, int *inlen)
{
    static const std::array<char16_t, 256> characters = [] {
        std::array<char16_t, 256> table {};
        for (int byte = 0; byte < 256; ++byte) {
            const char c = char(byte);
            table[std::size_t(byte)] = dbf::cp1252::decode(&c, 1).at(0).unicode();
        }
        return table;
    }();
    int read = 0;
    int written = 0;
    int status = 0;
    for (; read < *inlen; ++read) {
        // A byte without a character in the code page refuses the document,
        // as iconv refuses it on Linux.
        const unsigned char byte = in[read];
        if (!dbf::cp1252::defines(byte)) {
            status = -2;
            break;
        }
        const char16_t c = characters[byte];
        const int size = c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
        if (written + size > *outlen)
            break;
        if (size == 1) {
            out[written] = (unsigned char)c;
        } else if (size == 2) {
            out[written] = (unsigned char)(0xC0 | (c >> 6));
            out[written + 1] = (unsigned char)(0x80 | (c & 0x3F));
        } else {
            out[written] = (unsigned char)(0xE0 | (c >> 12));
            out[written + 1] = (unsigned char)(0x80 | ((c >> 6) & 0x3F));
            out[written + 2] = (unsigned char)(0x80 | (c & 0x3F));
        }
        written += size;
    }
    *inlen = read;
    *outlen = written;
    return status == 0 ? written : status;
}

} // namespace

void registerXmlCodePages()
{
    // Registered by its creation; libxml2 keeps it for the process. Reading
    // only: the documents we write are UTF-8.
    xmlNewCharEncodingHandler("windows-1252", cp1252ToUtf8, nullptr);
    xmlAddEncodingAlias("windows-1252", "cp1252");
}
