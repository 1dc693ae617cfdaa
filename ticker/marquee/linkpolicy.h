#pragma once

#include <QString>
#include <QUrl>
#include <optional>

// Ticker text comes from the server. Handing any of its links to the desktop's
// default handler would let that text start programs or open local files on
// the dealer's machine, so only web and mail addresses are let through.
// Returns the address to open, or nothing when the link must not be opened.
std::optional<QUrl> OpenableLink(const QString &link);
