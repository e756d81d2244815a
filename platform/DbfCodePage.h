#pragma once

#include "platform/ForeignCodePage.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace dbf {

// The character set a table's language driver byte names. Code page 1252 (and
// an unknown or missing byte) uses our own codec; other pages go through the
// system's.
class DbfCodePage {
public:
    explicit DbfCodePage(std::uint8_t languageDriver);

    QString decode(const char *bytes, qsizetype size) const;
    // The same into `text`, reusing its storage where the page allows.
    void decode(const char *bytes, qsizetype size, QString &text) const;
    // Writes at most maxBytes bytes to out and returns how many; characters
    // the page lacks become '?'.
    qsizetype encode(QStringView text, char *out, qsizetype maxBytes) const;
    // Code page 1252 decodes every byte to a character that encodes back to it.
    bool isCp1252() const { return !m_foreign; }

private:
    std::optional<ForeignCodePage> m_foreign; // none for 1252
};

} // namespace dbf
