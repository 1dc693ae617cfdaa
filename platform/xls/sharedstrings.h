#pragma once

// The shared string table: every text cell refers to one entry of it.

#include <QHash>
#include <QString>
#include <QStringList>

namespace xls {

class SharedStrings
{
public:
    // Index of text in the table; the same text always gets the same index.
    quint32 add(const QString &text);

    qsizetype uniqueCount() const { return m_strings.size(); }
    quint32 referenceCount() const { return m_references; }
    // Bytes the unique strings' characters take at most (two per character).
    qsizetype characters() const { return m_characters; }

    // Appends SST, its CONTINUE records and EXTSST to stream. The stream is
    // the start of the workbook stream, so its size is the absolute position.
    void write(QByteArray &stream) const;

private:
    QStringList m_strings;
    QHash<QString, quint32> m_index;
    quint32 m_references = 0;
    qsizetype m_characters = 0;
};

} // namespace xls
