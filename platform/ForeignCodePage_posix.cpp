#include "platform/ForeignCodePage.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace dbf {

struct ForeignCodePage::Converter {
    QStringDecoder decoder;
    QStringEncoder encoder;
};

ForeignCodePage::ForeignCodePage(const char *name, unsigned)
    : m_converter(new Converter{QStringDecoder(name), QStringEncoder(name)})
{
}

ForeignCodePage::~ForeignCodePage() = default;
ForeignCodePage::ForeignCodePage(ForeignCodePage &&) noexcept = default;
ForeignCodePage &ForeignCodePage::operator=(ForeignCodePage &&) noexcept = default;

bool ForeignCodePage::isValid() const
{
    return m_converter->decoder.isValid() && m_converter->encoder.isValid();
}

QString ForeignCodePage::decode(QByteArrayView bytes) const
{
    m_converter->decoder.resetState();
    return m_converter->decoder.decode(bytes);
}

QByteArray ForeignCodePage::encodeCharacter(QStringView character) const
{
    // The page lacks the character when its bytes do not read back as it:
    // ICU's substitute (0x7F) or a look-alike. ICU's encoder cannot tell
    // itself: once it has met one character it lacks, it reports an error for
    // every later one, even after resetState().
    m_converter->encoder.resetState();
    const QByteArray bytes = m_converter->encoder.encode(character);
    if (decode(bytes) != character)
        return {};
    return bytes;
}

} // namespace dbf
