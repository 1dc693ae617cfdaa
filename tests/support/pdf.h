#pragma once
// What poppler's tools make of a PDF file a screen saved: its text, and whether it is a PDF at all. The
// tools (pdftotext, pdfinfo) are on the test machines' path.
#include <QProcess>
#include <QString>

namespace zi::test {

// The text of a PDF as pdftotext reads it, laid out as on the page; empty when it cannot.
inline QString PdfMetni(const QString &yol)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), yol, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Whether pdfinfo takes the file for a PDF.
inline bool PdfGecerli(const QString &yol)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {yol});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace zi::test
