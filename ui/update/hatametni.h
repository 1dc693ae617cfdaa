#pragma once
// The user reads Turkish only: what went wrong with the download or with the setup file, in words, instead
// of the network and file layers' own English texts.
#include <QFileDevice>
#include <QNetworkReply>
#include <QString>

namespace zi::ui {

QString IndirmeHatasiMetni(QNetworkReply::NetworkError hata);
QString DosyaHatasiMetni(QFileDevice::FileError hata);

} // namespace zi::ui
