#pragma once
// The account search text: what the box holds as the server is sent it.
#include <QString>
#include <QValidator>

namespace zi::ui {

// Every dotless "ı" becomes "i": the server matches the search text without the Turkish dotless i.
QString NoktasizIDuzelt(const QString &metin);

// Leading and trailing blanks and control characters (every character up to U+0020) cut off.
QString KenarlariKirp(const QString &metin);

// The text sent for a search box's content: dotless i replaced, then trimmed.
QString AramaMetni(const QString &kutu);

// Turns whatever is typed or pasted into a line edit into upper case.
class BuyukHarfDenetcisi final : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &girdi, int &konum) const override;
};

} // namespace zi::ui
