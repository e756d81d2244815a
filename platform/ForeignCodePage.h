#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <memory>

namespace dbf {

// A code page other than 1252, converted by what the system offers: Qt's
// converters on Linux (ICU's tables), the system's own code pages on Windows,
// where Qt has nothing beyond Unicode and Latin-1.
class ForeignCodePage {
public:
    // The page as Qt names it ("IBM850") and as Windows numbers it (850).
    ForeignCodePage(const char *name, unsigned windowsNumber);
    ~ForeignCodePage();
    ForeignCodePage(ForeignCodePage &&) noexcept;
    ForeignCodePage &operator=(ForeignCodePage &&) noexcept;

    // Whether this system can convert the page both ways.
    bool isValid() const;

    QString decode(QByteArrayView bytes) const;
    // The bytes of one character (one or two UTF-16 units); empty when the
    // page lacks it.
    QByteArray encodeCharacter(QStringView character) const;

private:
    struct Converter;
    std::unique_ptr<Converter> m_converter;
};

} // namespace dbf
