#pragma once
// A new control with its layout name: `Adli(new QLabel(sahip), "cariadi")`, so that tests and the tour find
// it by that name.
#include <QString>

namespace zi::ui {

template<typename T>
T *Adli(T *w, const char *ad)
{
    w->setObjectName(QString::fromLatin1(ad));
    return w;
}

} // namespace zi::ui
