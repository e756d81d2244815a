/*
 * Converts between UTF-16 text and a Windows code page through the system's own calls, using only
 * the page's number; the name Qt would use is ignored. The Converter holds just that number.
 */
#include "platform/ForeignCodePage.h"

#include <windows.h>

namespace dbf {

struct ForeignCodePage::Converter {
    UINT number;
};

ForeignCodePage::ForeignCodePage(const char *, unsigned windowsNumber) : m_converter(new Converter{windowsNumber}) {}

ForeignCodePage::~ForeignCodePage() = default;
ForeignCodePage::ForeignCodePage(ForeignCodePage &&) noexcept = default;
ForeignCodePage &ForeignCodePage::operator=(ForeignCodePage &&) noexcept = default;

bool ForeignCodePage::isValid() const
{
    return IsValidCodePage(m_converter->number);
}

QString ForeignCodePage::decode(QByteArrayView bytes) const
{
    // MultiByteToWideChar fails on a zero length, so empty input is answered here.
    if (bytes.isEmpty())
        return {};
    // The first call, given no buffer, only counts the UTF-16 units the bytes decode to; the
    // second fills a string of exactly that size.
    const int size = MultiByteToWideChar(m_converter->number, 0, bytes.data(), int(bytes.size()), nullptr, 0);
    QString text(size, Qt::Uninitialized);
    MultiByteToWideChar(m_converter->number, 0, bytes.data(), int(bytes.size()),
                        reinterpret_cast<wchar_t *>(text.data()), size);
    return text;
}

QByteArray ForeignCodePage::encodeCharacter(QStringView character) const
{
    // No best fit: a character the page lacks is not written as a look-alike.
    const auto *wide = reinterpret_cast<const wchar_t *>(character.utf16());
    // A character whose bytes do not fit makes the call return 0, which is reported as lacking.
    char bytes[8];
    // Set by the call when it had to write the default character because the page lacks this one.
    BOOL lacking = FALSE;
    const int size = WideCharToMultiByte(m_converter->number, WC_NO_BEST_FIT_CHARS, wide, int(character.size()), bytes,
                                         int(sizeof bytes), nullptr, &lacking);
    if (size <= 0 || lacking)
        return {};
    return QByteArray(bytes, size);
}

} // namespace dbf
