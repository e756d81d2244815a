/*
 * Turns a table's language driver byte into the character set its text is read and written with.
 * driverOf picks the byte's page from a fixed table; the constructor keeps a system codec only for
 * pages other than 1252, and decode and encode go either to the cp1252 functions or to that codec.
 */
#include "platform/DbfCodePage.h"

#include "platform/Cp1252.h"

#include <algorithm>
#include <array>
#include <utility>

namespace dbf {
namespace {

// Language driver bytes of dBase, FoxPro and the BDE and the code pages they name.
struct Driver {
    std::uint8_t id;
    const char *name;       // as Qt names the page
    unsigned windowsNumber; // as Windows numbers it
};

// Searched linearly by id, so the entries need no order; several ids name the same page.
constexpr std::array<Driver, 62> kDrivers = {{
    {0x01, "IBM437", 437}, {0x02, "IBM850", 850}, {0x03, "windows-1252", 1252}, {0x04, "macintosh", 10000},
    {0x08, "IBM865", 865}, {0x09, "IBM437", 437}, {0x0A, "IBM850", 850}, {0x0B, "IBM437", 437},
    {0x0D, "IBM437", 437}, {0x0E, "IBM850", 850}, {0x0F, "IBM437", 437}, {0x10, "IBM850", 850},
    {0x11, "IBM437", 437}, {0x12, "IBM850", 850}, {0x13, "Shift_JIS", 932}, {0x14, "IBM850", 850},
    {0x15, "IBM437", 437}, {0x16, "IBM850", 850}, {0x17, "IBM865", 865}, {0x18, "IBM437", 437},
    {0x19, "IBM437", 437}, {0x1A, "IBM850", 850}, {0x1B, "IBM437", 437}, {0x1C, "IBM863", 863},
    {0x1D, "IBM850", 850}, {0x1F, "IBM852", 852}, {0x22, "IBM852", 852}, {0x23, "IBM852", 852},
    {0x24, "IBM860", 860}, {0x25, "IBM850", 850}, {0x26, "IBM866", 866}, {0x37, "IBM850", 850},
    {0x40, "IBM852", 852}, {0x4D, "GBK", 936}, {0x4E, "windows-949", 949}, {0x4F, "Big5", 950},
    {0x50, "windows-874", 874}, {0x57, "windows-1252", 1252}, {0x58, "windows-1252", 1252}, {0x59, "windows-1252", 1252},
    {0x64, "IBM852", 852}, {0x65, "IBM866", 866}, {0x66, "IBM865", 865}, {0x67, "IBM861", 861},
    {0x6A, "IBM737", 737}, {0x6B, "IBM857", 857}, {0x78, "Big5", 950}, {0x79, "windows-949", 949},
    {0x7A, "GBK", 936}, {0x7B, "Shift_JIS", 932}, {0x7C, "windows-874", 874}, {0x7D, "windows-1255", 1255},
    {0x7E, "windows-1256", 1256}, {0x86, "IBM737", 737}, {0x87, "IBM852", 852}, {0x88, "IBM857", 857},
    {0xC8, "windows-1250", 1250}, {0xC9, "windows-1251", 1251}, {0xCA, "windows-1254", 1254}, {0xCB, "windows-1253", 1253},
    {0xCC, "windows-1257", 1257}, {0x96, "x-mac-cyrillic", 10007},
}};

// Returns a reference to static data, valid for the whole run; a byte not in the table reads as
// code page 1252.
const Driver &driverOf(std::uint8_t languageDriver)
{
    static constexpr Driver k1252 = {0x57, "windows-1252", 1252};
    const auto found = std::find_if(kDrivers.cbegin(), kDrivers.cend(),
                                    [languageDriver](const Driver &driver) { return driver.id == languageDriver; });
    return found == kDrivers.cend() ? k1252 : *found;
}

} // namespace

DbfCodePage::DbfCodePage(std::uint8_t languageDriver)
{
    const Driver &driver = driverOf(languageDriver);
    // Any byte whose page is 1252, and any unknown byte, leaves m_foreign empty, which isCp1252
    // then reports.
    if (driver.windowsNumber == 1252)
        return;
    ForeignCodePage page(driver.name, driver.windowsNumber);
    // A page this system cannot convert is read as 1252 rather than refused.
    if (page.isValid())
        m_foreign = std::move(page);
}

QString DbfCodePage::decode(const char *bytes, qsizetype size) const
{
    QString text;
    decode(bytes, size, text);
    return text;
}

void DbfCodePage::decode(const char *bytes, qsizetype size, QString &text) const
{
    if (!m_foreign)
        return cp1252::decode(bytes, size, text);
    // The system codec returns a new text, so only the 1252 path reuses the storage of text.
    text = m_foreign->decode(QByteArrayView(bytes, size));
}

qsizetype DbfCodePage::encode(QStringView text, char *out, qsizetype maxBytes) const
{
    if (!m_foreign)
        return cp1252::encode(text, out, maxBytes);
    // Character by character, so that a multi-byte character is never cut in two.
    QByteArray bytes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A high surrogate followed by another unit is taken as a pair with it; one at the very
        // end is encoded alone.
        const qsizetype n = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        QByteArray one = m_foreign->encodeCharacter(text.mid(i, n));
        if (one.isEmpty())
            one = "?";
        // Stops at the first character that does not fit rather than skipping it: with maxBytes 3
        // and two two-byte characters, the first is kept, the second would make 4, and 2 is
        // returned.
        if (bytes.size() + one.size() > maxBytes)
            break;
        bytes += one;
        i += n - 1;
    }
    // out must hold maxBytes bytes; nothing reaches it until the loop ends.
    std::copy(bytes.cbegin(), bytes.cend(), out);
    return bytes.size();
}

} // namespace dbf
