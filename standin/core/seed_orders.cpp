#include "standin/core/seed_orders.h"

#include "standin/core/demoaccounts.h"
#include "standin/core/media.h"
#include "standin/core/service.h"

#include <cmath>

namespace standin {

void seedSettledStatement(Database &db)
{
    const int carino = demo::kDealerAccount + demo::kAccountCount - 1;
    // The balance in whole kuruş, as the amounts were written with two decimals.
    qint64 kurus = 0;
    for (const auto &r :
         db.rows(QStringLiteral("SELECT borc, alacak FROM ekstre WHERE carino = ?"), {carino}))
        kurus += std::llround(r[0].toDouble() * 100) - std::llround(r[1].toDouble() * 100);
    if (kurus <= 0)
        return;
    const double amount = static_cast<double>(kurus) / 100;
    const double date = oleToday() - 5;
    const int idno = db.scalar(QStringLiteral("SELECT MAX(m) FROM (SELECT MAX(idno) AS m FROM fatura "
                                              "UNION ALL SELECT MAX(idno) FROM tahsilat)"))
                         .toInt() +
                     1;
    const int pos = db.scalar(QStringLiteral("SELECT COALESCE(MAX(sirano), 700) FROM sanalpos")).toInt() + 1;
    const QString evrak = QStringLiteral("THS%1").arg(idno);
    db.run(QStringLiteral("INSERT INTO tahsilat VALUES (?,?,?,?,?,?,?,?,?,?,'16:45:00',?)"),
           {idno, carino, date, QStringLiteral("Tahsilat"), QStringLiteral("Kredi Kartı"), date, amount,
            QStringLiteral("Hesap kapama ödemesi"), evrak, QStringLiteral("R%1").arg(idno), pos});
    db.run(
        QStringLiteral("INSERT INTO ekstre(carino, tarih, turadi, evrak, borc, alacak, kur, idno, aciklama) "
                       "VALUES (?,?,'Tahsilat',?,0,?,'TL',?,'Hesap kapama')"),
        {carino, date, evrak, amount, idno});
    const QString name =
        db.scalar(QStringLiteral("SELECT cariadi FROM cari WHERE carino = ?"), {carino}).toString();
    db.run(QStringLiteral("INSERT INTO sanalpos VALUES (?,?)"),
           {pos, media::pdf(QStringLiteral("Sanal POS Ödeme Dekontu %1").arg(pos),
                            {QStringLiteral("Cari: %1").arg(name),
                             QStringLiteral("Tutar: %1 TL").arg(amount, 0, 'f', 2),
                             QStringLiteral("Hesap kapama ödemesi")})});
}

} // namespace standin
