#include "ui/reports/raporkolonlari.h"

#include "platform/protocol/rpcerror.h"
#include "ui/common/kolonlar.h"

namespace zi::ui {

using zi::dataset::ColumnInfo;
using zi::dataset::FieldType;
using zi::dataset::Table;
using zi::grid::GridColumn;
using zi::grid::Presentation;
using zi::grid::Summary;

namespace {

ColumnInfo alan(const char *ad, FieldType tur)
{
    return {QString::fromLatin1(ad), tur};
}

bool sayiMi(FieldType t)
{
    return t == FieldType::Int32 || t == FieldType::Int64 || t == FieldType::Double ||
           t == FieldType::DateTime;
}

// Whether a value of the source's kind may stand in a field of the target's.
bool uyar(FieldType kaynak, FieldType hedef)
{
    if (hedef == FieldType::String)
        return kaynak == FieldType::String;
    return sayiMi(kaynak) && sayiMi(hedef);
}

GridColumn toplam(GridColumn k, Summary altlik, Summary grupAltligi = Summary::None)
{
    k.footer = altlik;
    k.groupFooter = grupAltligi;
    return k;
}

} // namespace

QList<ColumnInfo> AlinanSiparisAlanlari()
{
    return {alan("SATICIADI", FieldType::String), alan("IDNO", FieldType::Double),
            alan("CARINO", FieldType::Int32),     alan("TARIH", FieldType::DateTime),
            alan("KUR", FieldType::String),       alan("KURTL", FieldType::Double),
            alan("VERENIDNO", FieldType::Int32),  alan("KARGO", FieldType::String),
            alan("TESLIM", FieldType::String),    alan("VEREN", FieldType::String),
            alan("CARIKOD", FieldType::String),   alan("CARIADI", FieldType::String),
            alan("DURUM", FieldType::String),     alan("KARGOADI", FieldType::String),
            alan("VERGI", FieldType::Double),     alan("NETTUTAR", FieldType::Double),
            alan("TUTAR", FieldType::Double)};
}

QList<ColumnInfo> SatilanStokAlanlari()
{
    return {alan("BARKOD", FieldType::String),  alan("KOD", FieldType::String),
            alan("ADI", FieldType::String),     alan("DEPARTMAN", FieldType::String),
            alan("MIKTAR", FieldType::Double),  alan("NETTUTAR", FieldType::Double),
            alan("TLVERGI", FieldType::Double), alan("TUTAR", FieldType::Double)};
}

QList<GridColumn> AlinanSiparisKolonlari()
{
    const auto S = Presentation::Number;
    return {
        Kolon("SATICIADI", "SATICIADI", Gizli, 2),
        toplam(Kolon("TARIH", "TARIH", Acik, 2), Summary::Count, Summary::Count),
        Kolon("IDNO", "IDNO", Gizli, 1, S),
        Kolon("VERGI", "VERGI", Acik, 2, S),
        Kolon("NETTUTAR", "NETTUTAR", Acik, 2, S),
        toplam(Kolon("TUTAR", "TUTAR", Acik, 2, S), Summary::Sum, Summary::Sum),
        Kolon("CARINO", "CARINO", Gizli, 1, S),
        Kolon("KUR", "KUR", Gizli, 1),
        Kolon("KURTL", "KURTL", Gizli, 1, S),
        Kolon("VERENIDNO", "VERENIDNO", Gizli, 1, S),
        Kolon("KARGO", "KARGO", Acik, 2),
        Kolon("TESLIM", "TESLIM", Acik, 2),
        Kolon("VEREN", "VEREN", Acik, 2),
        Kolon("CARIKOD", "CARIKOD", Acik, 2),
        Kolon("CARIADI", "CARIADI", Acik, 3),
        Kolon("DURUM", "DURUM", Acik, 2),
        Kolon("KARGOADI", "KARGOADI", Acik, 2),
    };
}

QList<GridColumn> SatilanStokKolonlari()
{
    const auto S = Presentation::Number;
    return {
        Kolon("BARKOD", "BARKOD", Acik, 2),
        Kolon("KOD", "KOD", Acik, 2),
        Kolon("ADI", "ADI", Acik, 4),
        Kolon("DEPARTMAN", "DEPARTMAN", Acik, 2),
        toplam(Kolon("MIKTAR", "MIKTAR", Acik, 1, S), Summary::Sum),
        toplam(Kolon("NETTUTAR", "NETTUTAR", Acik, 2, S), Summary::Sum),
        toplam(Kolon("TLVERGI", "TLVERGI", Acik, 2, S), Summary::Sum),
        toplam(Kolon("TUTAR", "TUTAR", Acik, 2, S), Summary::Sum),
    };
}

Table SabitAlanlaraAktar(const Table &kaynak, const QList<ColumnInfo> &alanlar)
{
    const auto hata = [](const QString &metin) {
        return zi::rpc::Error(zi::rpc::Error::Kind::Protocol, metin);
    };
    std::vector<int> kaynakSutunu;
    for (const ColumnInfo &a : alanlar) {
        const int s = kaynak.columnIndex(a.name);
        if (s < 0)
            throw hata(QStringLiteral("Rapor okunamadı: sunucunun sonucunda %1 alanı yok.").arg(a.name));
        if (!uyar(kaynak.columnType(s), a.type))
            throw hata(QStringLiteral("Rapor okunamadı: %1 alanı %2 yerine %3 olarak geldi.")
                           .arg(a.name, zi::dataset::fieldTypeName(a.type),
                                zi::dataset::fieldTypeName(kaynak.columnType(s))));
        kaynakSutunu.push_back(s);
    }
    Table hedef(alanlar);
    hedef.reserve(kaynak.rowCount());
    for (int r = 0; r < kaynak.rowCount(); ++r) {
        hedef.beginRow();
        for (int c = 0; c < int(kaynakSutunu.size()); ++c) {
            const int s = kaynakSutunu[size_t(c)];
            if (kaynak.isNull(r, s))
                continue;
            // Whole numbers fit an integer field; a fraction or a number out of its range does not.
            const bool sigdi = alanlar[c].type == FieldType::String
                                   ? hedef.setUtf8(c, kaynak.utf8(r, s))
                                   : hedef.setDouble(c, kaynak.toDouble(r, s));
            if (!sigdi)
                throw hata(QStringLiteral("Rapor okunamadı: %1 alanının %2. satırdaki değeri geçersiz.")
                               .arg(alanlar[c].name)
                               .arg(r + 1));
        }
        hedef.endRow();
    }
    hedef.squeeze();
    return hedef;
}

} // namespace zi::ui
