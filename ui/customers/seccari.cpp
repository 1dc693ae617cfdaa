#include "ui/customers/seccari.h"

#include "platform/dataset/dataset.h"
#include "platform/grid/gridview.h"
#include "server/shared/para.h"
#include "ui/common/adli.h"
#include "ui/common/yazitipleri.h"
#include "ui/customers/aramametni.h"
#include "ui/customers/seccarikolonlari.h"

#include <QAction>
#include <QBuffer>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTableView>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <iterator>
#include <mutex>

namespace zi::ui {

namespace {

// The list-all button's picture: a list of rows with a bullet each.
QIcon ListeSimgesi()
{
    QPixmap resim(40, 40);
    resim.fill(Qt::transparent);
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 4; ++i) {
        const int y = 6 + i * 9;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x8c, 0x1c, 0x2c));
        p.drawEllipse(QRectF(4, y, 6, 6));
        p.setBrush(QColor(0x50, 0x50, 0x50));
        p.drawRoundedRect(QRectF(14, y + 1, 22, 4), 2, 2);
    }
    return QIcon(resim);
}

// The style draws the card's frame from a picture, and the first picture read opens Qt's image plugins:
// reading their folder and loading each library took some 5 ms of the card's first painting. Opened once,
// on the pool, while the window waits for its first list.
void ResimEklentileriniAc()
{
    static std::once_flag bir;
    std::call_once(bir, [] {
        QThreadPool::globalInstance()->start([] {
            QBuffer bos;
            bos.open(QIODevice::ReadOnly);
            QImageReader(&bos, "png").canRead();
        });
    });
}

// Sample values for the card's labels while it is made ready: between them the letters and digits its
// values use, a few to a label so that none wraps.
const char *const kOrnekDegerler[] = {"ÇĞİÖŞÜ",  "çğıöşü",  "ABCDEFG", "HIJKLMN",    "OPRSTUV", "YZ abcd",
                                      "efghijk", "lmnoprs", "tuvyz",   "0123456789", "./-@,%",  "TL"};

} // namespace

Tseccari::Tseccari(QWidget *AOwner, const Baglam &baglam)
    : QDialog(AOwner)
    , bag(baglam.bag)
    , bilgim(baglam.bilgi)
{
    setObjectName(QStringLiteral("seccari"));
    setWindowTitle(QStringLiteral("Cari Seçimi"));
    CARILER = Adli(new zi::dataset::Dataset(this), "CARILER");

    auto *dikey = new QVBoxLayout(this);
    DugmeleriKur();
    auto *ust = new QHBoxLayout;
    ust->addWidget(tumcaritus);
    for (QPushButton *d :
         {sepettus, alinditus, onaylanditus, goruldutus, parcalihazirlandi, hazirlanditus, sevktus})
        ust->addWidget(d, 1);
    dikey->addLayout(ust);

    Edit1 = Adli(new QLineEdit(this), "Edit1");
    Edit1->setValidator(new BuyukHarfDenetcisi(Edit1));
    connect(Edit1, &QLineEdit::returnPressed, this, &Tseccari::CariListele);
    dikey->addWidget(Edit1);

    m_bolucu = Adli(new QSplitter(Qt::Horizontal, this), "Splitter1");
    IzgarayiKur();
    KartiKur();
    m_bolucu->addWidget(cxGrid1);
    m_bolucu->addWidget(GroupBox1);
    m_bolucu->setStretchFactor(0, 1);
    m_bolucu->setStretchFactor(1, 0);
    m_bolucu->setCollapsible(0, false);
    dikey->addWidget(m_bolucu, 1);

    Button1 = Adli(new QPushButton(QStringLiteral("Seç"), this), "Button1");
    Button2 = Adli(new QPushButton(QStringLiteral("Vazgeç"), this), "Button2");
    auto *alt = new QHBoxLayout;
    alt->addWidget(Button1);
    alt->addStretch(1);
    alt->addWidget(Button2);
    dikey->addLayout(alt);
    for (QPushButton *d : findChildren<QPushButton *>()) {
        // Enter belongs to the search box; no button of this window answers it on its own.
        d->setAutoDefault(false);
        d->setDefault(false);
    }
    for (QPushButton *d : {Button1, Button2})
        d->setMinimumSize(120, 32);
    connect(Button1, &QPushButton::clicked, this, &Tseccari::CariSec);
    connect(Button2, &QPushButton::clicked, this, &Tseccari::Vazgec);

    Edit1->setFocus();
    ResimEklentileriniAc();
}

Tseccari::~Tseccari() = default;

void Tseccari::DugmeleriKur()
{
    tumcaritus = Adli(new QToolButton(this), "tumcaritus");
    tumcaritus->setIcon(ListeSimgesi());
    tumcaritus->setIconSize(QSize(40, 40));
    tumcaritus->setFixedSize(60, 60);
    tumcaritus->setToolTip(QStringLiteral("Tüm Carileri Listeler"));
    connect(tumcaritus, &QToolButton::clicked, this, &Tseccari::TumCarileriListele);

    struct Tus
    {
        QPushButton **dugme;
        const char *ad;
        const char *ipucu;
    };
    const Tus tuslar[] = {
        {&sepettus, "sepettus", "Sipariş sepetinde \nstok olan carileri listeler."},
        {&alinditus, "alinditus", "Yeni Alınan \nSiparişleri Listeler"},
        {&onaylanditus, "onaylanditus", "Onaylanan Siparişler"},
        {&goruldutus, "goruldutus", "Görülen Siparişler"},
        {&parcalihazirlandi, "parcalihazirlandi", "Eksik Hazırlanan siparişler"},
        {&hazirlanditus, "hazirlanditus", "Hazırlanan Siparişler"},
        {&sevktus, "sevktus", "Sevk Edilen Siparişler"},
    };
    const QFont yazi = YerlesimYazisi(QStringLiteral("Tahoma"), 27, true);
    int kod = 1;
    for (const Tus &t : tuslar) {
        auto *d = Adli(new QPushButton(this), t.ad);
        d->setToolTip(QString::fromUtf8(t.ipucu));
        d->setFont(yazi);
        // The program's style sheet colours buttons; the counts stay red over it.
        d->setStyleSheet(QStringLiteral("QPushButton { color: #d00000; }"));
        // 155 x 60 where the screen allows; narrower on a small one, so that all seven stay in reach.
        d->setMinimumSize(70, 60);
        d->setMaximumSize(155, 60);
        d->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(d, &QPushButton::clicked, this, [this, kod] { DurumListele(kod); });
        *t.dugme = d;
        ++kod;
    }
}

void Tseccari::IzgarayiKur()
{
    cxGrid1 = Adli(new zi::grid::GridView(this), "cxGrid1");
    cxGrid1->setColumns(zi::ui::CariKolonlari());
    cxGrid1->setReadOnly(true);
    cxGrid1->setRowSelect(true);
    cxGrid1->setIncrementalSearch(true);
    cxGrid1->setFooterVisible(true);
    cxGrid1->setLook(QStringLiteral("VS2010"));
    cxGrid1->setDataset(CARILER);
    cxGrid1->setMinimumWidth(200);
    // Fitting the columns reads the rows on screen and this many more: with ten thousand accounts a
    // thousand rows held the GUI thread some 50 ms, a quarter of that stays well under it.
    cxGrid1->tableView()->horizontalHeader()->setResizeContentsPrecision(250);
    connect(cxGrid1, &zi::grid::GridView::focusedRowChanged, this, &Tseccari::KartGoster);
    connect(cxGrid1, &zi::grid::GridView::rowDoubleClicked, this, &Tseccari::CariSec);

    PopupMenu1 = Adli(new QMenu(this), "PopupMenu1");
    auto oge = [this](const char *ad, const char *baslik) {
        QAction *a = PopupMenu1->addAction(QString::fromUtf8(baslik));
        a->setObjectName(QString::fromLatin1(ad));
        return a;
    };
    CariOzetiGoster1 = oge("CariOzetiGoster1", "Cari Özeti Göster");
    PopupMenu1->addSeparator();
    BakiyeleriniGoster1 = oge("BakiyeleriniGoster1", "Bakiyelerini Göster");
    PopupMenu1->addSeparator();
    CariAlisSatisTablosu1 = oge("CariAlisSatisTablosu1", "Cari Alış Satış Tablosu (Satıcılı)");
    CariTopluAlacak1 = oge("CariTopluAlacak1", "Cari Toplu Alacak Vadeleri");
    connect(CariOzetiGoster1, &QAction::triggered, this, &Tseccari::CariOzetiGoster);
    connect(BakiyeleriniGoster1, &QAction::triggered, this, &Tseccari::BakiyeleriniGoster);
    connect(CariAlisSatisTablosu1, &QAction::triggered, this, &Tseccari::CariAlisSatisTablosu);
    connect(CariTopluAlacak1, &QAction::triggered, this, &Tseccari::CariTopluAlacakVadeleri);
    cxGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cxGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu1->popup(cxGrid1->mapToGlobal(p)); });
}

void Tseccari::KartiKur()
{
    GroupBox1 = Adli(new QGroupBox(QStringLiteral("Cari Bilgileri"), this), "GroupBox1");
    GroupBox1->setMinimumWidth(230);
    GroupBox1->setMaximumWidth(360);
    auto *form = new QFormLayout(GroupBox1);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignTop);
    form->setRowWrapPolicy(QFormLayout::DontWrapRows);
    auto deger = [this](QLabel *&etiket, const char *ad) {
        etiket = Adli(new QLabel(GroupBox1), ad);
        etiket->setWordWrap(true);
        etiket->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return etiket;
    };
    // A caption over one value, or over several lines of values.
    auto satir = [&](const char *baslik, std::initializer_list<QWidget *> degerler) {
        auto *kutu = new QWidget(GroupBox1);
        auto *l = new QVBoxLayout(kutu);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(1);
        for (QWidget *w : degerler)
            l->addWidget(w);
        form->addRow(QString::fromUtf8(baslik), kutu);
    };
    satir("CariKod:", {deger(carikod, "carikod")});
    satir("Cari Adı:", {deger(cariadi, "cariadi")});
    satir("Yetkili:", {deger(yetkili, "yetkili")});
    satir("Özel Kod:", {deger(ozelkod, "ozelkod")});
    satir("Ana Grup:", {deger(anagrup, "anagrup")});
    satir("Alt Grup:", {deger(altgrup, "altgrup")});
    satir("Adres:", {deger(adres1, "adres1"), deger(adres2, "adres2"), deger(ilce, "ilce")});
    satir("Vergi D.:", {deger(vergi, "vergi")});
    satir("Telefon:", {deger(telefon1, "telefon1"), deger(telefon2, "telefon2")});
    satir("Fax:", {deger(fax1, "fax1"), deger(fax2, "fax2")});
    satir("Gsm:", {deger(gsm, "gsm")});
    satir("E-mail:", {deger(email, "email")});
    satir("İndirim %:", {deger(indirim, "indirim")});
    satir("Vade (Gün):", {deger(vade, "vade")});
    satir("Bakiye:", {deger(bakiye, "bakiye")});
    bakiye->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    GroupBox1->hide();
}

void Tseccari::showEvent(QShowEvent *olay)
{
    // Every showing: the screen's work area less 100 pixels each way, 50 in from its top left.
    if (const QScreen *ekran = screen()) {
        const QRect alan = ekran->availableGeometry();
        setGeometry(alan.x() + 50, alan.y() + 50, alan.width() - 100, alan.height() - 100);
    }
    QDialog::showEvent(olay);
}

void Tseccari::keyPressEvent(QKeyEvent *olay)
{
    // Escape would close the window, and at the login that ends the program: only the close box and the
    // two buttons leave it.
    if (olay->key() == Qt::Key_Escape) {
        olay->accept();
        return;
    }
    QDialog::keyPressEvent(olay);
}

QVariant Tseccari::AlanDegeri(const char *ad) const
{
    const int satir = cxGrid1->focusedRow();
    const int sutun = CARILER->fieldIndex(QString::fromLatin1(ad));
    if (satir < 0 || satir >= CARILER->recordCount() || sutun < 0)
        return {};
    return CARILER->value(satir, sutun);
}

QString Tseccari::Alan(const char *ad) const
{
    return AlanDegeri(ad).toString();
}

void Tseccari::KartGoster()
{
    const int satir = cxGrid1->focusedRow();
    if (satir < 0 || satir >= CARILER->recordCount()) {
        GroupBox1->hide();
        return;
    }
    // A card that shows anew is laid out whole; one that only takes another account's values is not.
    if (!GroupBox1->isVisible())
        SonrakiTurdaBoya();
    const auto ikili = [this](const char *a, const char *b) -> QString {
        return Alan(a) + QLatin1Char('/') + Alan(b);
    };
    const std::pair<QLabel *, QString> degerler[] = {
        {carikod, Alan("CARIKOD")},
        {cariadi, Alan("CARIADI")},
        {yetkili, Alan("YETKILI")},
        {ozelkod, Alan("OZELKOD")},
        {anagrup, Alan("ANAGRUP")},
        {altgrup, Alan("ALTGRUP")},
        {adres1, Alan("ADRES1")},
        {adres2, Alan("ADRES2")},
        {ilce, ikili("ILCE", "IL")},
        {vergi, ikili("VERGIDAIRESI", "VERGINO")},
        {telefon1, Alan("TEL1")},
        {telefon2, Alan("TEL2")},
        {fax1, Alan("FAX1")},
        {fax2, Alan("FAX2")},
        {gsm, Alan("GSM")},
        {email, Alan("EMAIL")},
        {bakiye, QString(ParaBicimle(AlanDegeri("TLBAKIYE").toDouble()) + QLatin1Char(' ') + Alan("DURUM"))},
        {vade, Alan("VADE")},
        {indirim, Alan("INDIRIM")},
    };
    for (const auto &[etiket, metin] : degerler)
        etiket->setText(metin);
    // An empty second line of the address, telephone or fax takes no room.
    for (QLabel *ikinci : {adres2, telefon2, fax2})
        ikinci->setVisible(!ikinci->text().isEmpty());
    GroupBox1->show();
    m_kartGosterildi = true;
}

void Tseccari::SonrakiTurdaBoya()
{
    // New rows and a new card are laid out in one turn of the event loop and painted in the next, each well
    // under a frame; together, the first time the card showed, they held the window some 15 ms.
    if (m_boyamaBekliyor)
        return;
    m_boyamaBekliyor = true;
    m_bolucu->setUpdatesEnabled(false);
    QTimer::singleShot(1, this, [this] {
        m_boyamaBekliyor = false;
        m_bolucu->setUpdatesEnabled(true);
    });
}

void Tseccari::KartiIsit(int adim)
{
    // While the first list is on its way the hidden card is laid out and painted once with sample values,
    // a step a turn, so that its first showing finds the labels' text controls, the fonts' shapes and
    // glyphs and the frame's picture ready. It keeps no trace of it: the labels are empty again, and a card
    // shown meanwhile is left alone.
    if (m_kartGosterildi || GroupBox1->isVisible())
        return;
    const std::initializer_list<QLabel *> etiketler = {
        carikod,  cariadi,  yetkili, ozelkod, anagrup, altgrup, adres1,  adres2, ilce,  vergi,
        telefon1, telefon2, fax1,    fax2,    gsm,     email,   indirim, vade,   bakiye};
    constexpr int kSeritler = 2; // painted in two strips of the card's top, each line's start and the frame
    constexpr QSize kSerit(200, 150);
    if (adim == 0) {
        int i = 0;
        for (QLabel *etiket : etiketler)
            etiket->setText(QString::fromUtf8(kOrnekDegerler[i++ % std::size(kOrnekDegerler)]));
        GroupBox1->layout()->activate();
    } else if (adim <= kSeritler) {
        QImage resim(kSerit, QImage::Format_ARGB32_Premultiplied);
        GroupBox1->render(&resim, QPoint(), QRegion(QRect(QPoint(0, (adim - 1) * kSerit.height()), kSerit)));
    } else {
        // Emptied as they were, keeping their text controls for the values to come.
        for (QLabel *etiket : etiketler)
            etiket->setText(QString());
        return;
    }
    QTimer::singleShot(1, this, [this, adim] { KartiIsit(adim + 1); });
}

void Tseccari::AramaKutusunaDon()
{
    Edit1->selectAll();
    Edit1->setFocus();
}

} // namespace zi::ui
