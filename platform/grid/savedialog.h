#pragma once

// The one place where grids ask the user for a file to save to, so that a
// test can answer instead of a modal dialog.

#include <QString>
#include <functional>

class QWidget;

namespace zi::grid {

// Returns the chosen path, or an empty string when the user cancelled.
using SaveFileNameHook =
    std::function<QString(QWidget *parent, const QString &caption, const QString &filter)>;

// Replaces the dialog (an empty hook restores it).
void setSaveFileNameHook(SaveFileNameHook hook);
QString askSaveFileName(QWidget *parent, const QString &caption, const QString &filter);

} // namespace zi::grid
