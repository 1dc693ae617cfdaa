#include "platform/grid/savedialog.h"

#include <QFileDialog>
#include <QStandardPaths>

namespace zi::grid {

namespace {
SaveFileNameHook &hook()
{
    static SaveFileNameHook instance;
    return instance;
}
} // namespace

void setSaveFileNameHook(SaveFileNameHook h)
{
    hook() = std::move(h);
}

QString askSaveFileName(QWidget *parent, const QString &caption, const QString &filter)
{
    if (hook())
        return hook()(parent, caption, filter);
    return QFileDialog::getSaveFileName(
        parent, caption, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), filter);
}

} // namespace zi::grid
