#include "ticker/marquee/linkpolicy.h"

std::optional<QUrl> OpenableLink(const QString &link)
{
    const QString text = link.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    for (const QChar c : text) {
        // Control characters have no business in an address and are a classic
        // way to smuggle a second argument past a handler.
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return std::nullopt;
    }
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        return std::nullopt;
    const QString scheme = url.scheme(); // QUrl keeps schemes in lower case
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        if (url.host().isEmpty())
            return std::nullopt;
        return url;
    }
    if (scheme == QLatin1String("mailto")) {
        if (url.path().isEmpty() || !url.host().isEmpty())
            return std::nullopt;
        return url;
    }
    return std::nullopt;
}
