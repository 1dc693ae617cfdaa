#include "ui/balances/satirdegerleri.h"

#include "platform/dataset/dataset.h"
#include "server/shared/istem.h"

#include <QLocale>
#include <cmath>

namespace zi::ui {

SatirDegerleri::SatirDegerleri(const zi::dataset::Dataset &veri, int satir)
    : m_veri(veri)
    , m_satir(satir)
{}

qint32 SatirDegerleri::TamSayi(const char *alan)
{
    const QVariant v = m_veri.value(m_satir, m_veri.fieldIndex(QString::fromLatin1(alan)));
    bool tamam = false;
    const double d = v.isNull() ? 0 : v.toDouble(&tamam);
    if (!tamam || d != std::trunc(d) || std::abs(d) > 2147483647.0) {
        if (m_eksik.isEmpty())
            m_eksik = QString::fromLatin1(alan);
        return 0;
    }
    return static_cast<qint32>(d);
}

double SatirDegerleri::Sayi(const char *alan)
{
    const QVariant v = m_veri.value(m_satir, m_veri.fieldIndex(QString::fromLatin1(alan)));
    bool tamam = false;
    const double d = v.isNull() ? 0 : v.toDouble(&tamam);
    if (!tamam || !std::isfinite(d)) {
        if (m_eksik.isEmpty())
            m_eksik = QString::fromLatin1(alan);
        return 0;
    }
    return d;
}

QString SatirDegerleri::Yazi(const char *alan, bool gerekli)
{
    const QVariant v = m_veri.value(m_satir, m_veri.fieldIndex(QString::fromLatin1(alan)));
    if (v.isNull()) {
        if (gerekli && m_eksik.isEmpty())
            m_eksik = QString::fromLatin1(alan);
        return {};
    }
    // A number as its plain text, whatever display format the list gives it.
    return v.typeId() == QMetaType::Double ? DuzSayi(v.toDouble()) : v.toString();
}

bool SatirDegerleri::TamamMi()
{
    if (m_eksik.isEmpty())
        return true;
    MesajGoster(
        QStringLiteral("Seçili satırın %1 değeri boş ya da geçersiz; işlem yapılamadı !").arg(m_eksik),
        TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, TMsgDlgBtn::mbOK);
    m_eksik.clear();
    return false;
}

QString DuzSayi(double deger)
{
    if (std::isfinite(deger) && deger == std::trunc(deger) && std::abs(deger) < 1e15)
        return QString::number(static_cast<qint64>(deger));
    QLocale yerel;
    yerel.setNumberOptions(QLocale::OmitGroupSeparator);
    return yerel.toString(deger, 'g', QLocale::FloatingPointShortest);
}

} // namespace zi::ui
