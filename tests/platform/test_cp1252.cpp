#include "platform/Cp1252.h"

#include <gtest/gtest.h>

#include <QStringDecoder>

#include <map>

namespace {

// Every byte, each at every place of a block of the converter's fast paths.
TEST(Cp1252, DecodesEveryByteAsWindows)
{
    QStringDecoder windows("windows-1252");
    if (!windows.isValid())
        GTEST_SKIP() << "this Qt has no windows-1252 converter to compare with";
    for (int b = 0; b < 256; ++b) {
        for (int at = 0; at < 17; ++at) {
            QByteArray bytes(at, 'a');
            bytes += char(b);
            bytes += QByteArray(3, 'z');
            const QString decoded = dbf::cp1252::decode(bytes.constData(), bytes.size());
            ASSERT_EQ(decoded.size(), bytes.size());
            // The five bytes the code page leaves undefined, Windows decodes as
            // the control characters of the same value.
            const QString expected
                = dbf::cp1252::defines(uchar(b)) ? QString(windows.decode(QByteArray(1, char(b)))) : QString(QChar(b));
            EXPECT_EQ(decoded.at(at), expected.front()) << "byte " << b << " at " << at;
            EXPECT_EQ(decoded.left(at), QString(at, u'a'));
            EXPECT_EQ(decoded.mid(at + 1), QStringLiteral("zzz"));
        }
    }
}

// What a character becomes, byte by byte: the inverse of the decoding, '?' for
// a character the code page lacks and for a character beyond the basic plane.
QByteArray expectedBytes(const QString &text, qsizetype maxBytes)
{
    std::map<char16_t, char> byteOf;
    for (int b = 0; b < 256; ++b) {
        const char byte = char(b);
        byteOf.emplace(dbf::cp1252::decode(&byte, 1).front().unicode(), byte);
    }
    QByteArray bytes;
    for (qsizetype i = 0; i < text.size() && bytes.size() < maxBytes; ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            bytes += '?';
            ++i;
            continue;
        }
        const auto found = byteOf.find(text.at(i).unicode());
        bytes += found != byteOf.end() ? found->second : '?';
    }
    return bytes;
}

TEST(Cp1252, EncodesEachCharacterWhereverItStands)
{
    const QString others[] = {QStringLiteral("é"), QStringLiteral("€"), QStringLiteral("Ω"), QStringLiteral("😀"),
                              QString(QChar(0xD800)), QString(QChar(0x7F)), QString(QChar(0x80))};
    for (const QString &other : others) {
        for (int at = 0; at < 20; ++at) {
            const QString text = QString(at, u'x') + other + QStringLiteral("tail of ascii");
            for (const qsizetype maxBytes : {qsizetype(0), qsizetype(at), qsizetype(at + 1), qsizetype(8), qsizetype(16),
                                             qsizetype(100)}) {
                char out[128];
                const qsizetype n = dbf::cp1252::encode(text, out, maxBytes);
                EXPECT_EQ(QByteArray(out, n), expectedBytes(text, maxBytes))
                    << "U+" << std::hex << unsigned(other.front().unicode()) << std::dec << " at " << at << ", " << maxBytes
                    << " bytes at most";
            }
        }
    }
}

} // namespace
