#include "ui/announcements/acilisreklam.h"

#include "platform/transport/connection.h"
#include "server/conversation/konusma.h"
#include "server/data/baglantiu.h"
#include "server/shared/arkaplan.h"
#include "ui/announcements/ekranyukle.h"
#include "ui/announcements/resimkutusu.h"
#include "ui/common/mesgulgosterge.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace zi::ui {

namespace {

// Blanks and control characters at either end do not make a search action.
bool BosEylem(const QString &arama)
{
    for (const QChar c : arama) {
        if (c.unicode() > 0x20 && !c.isSpace())
            return false;
    }
    return true;
}

QToolButton *ResimliDugme(QWidget *ebeveyn, const QString &ad, QStyle::StandardPixmap resim,
                          const QString &ipucu)
{
    auto *d = new QToolButton(ebeveyn);
    d->setObjectName(ad);
    d->setIcon(ebeveyn->style()->standardIcon(resim));
    d->setIconSize(QSize(24, 24));
    d->setToolTip(ipucu);
    d->setFocusPolicy(Qt::NoFocus);
    return d;
}

} // namespace

Tacilisreklam::Tacilisreklam(QWidget *AOwner, const Baglam &b)
    : QDialog(AOwner, Qt::Dialog | Qt::FramelessWindowHint)
    , con(b.bag->clone())
    , Bilgim(Kopya(*b.bilgi))
{
    setObjectName(QStringLiteral("acilisreklam"));
    setWindowTitle(QStringLiteral("Duyurular"));
    resize(720, 560);
    // The dialog sees every key before its controls: it keeps the focus itself, and the controls pass
    // theirs on (eventFilter).
    setFocusPolicy(Qt::StrongFocus);

    auto *dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(8, 10, 8, 8);
    dikey->setSpacing(10);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText); // the server's title, never markup
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    QFont baslik = Label1->font();
    baslik.setPixelSize(18);
    baslik.setBold(true);
    Label1->setFont(baslik);
    dikey->addWidget(Label1);

    cxImage1 = new TResimKutusu(this);
    cxImage1->setObjectName(QStringLiteral("cxImage1"));
    dikey->addWidget(cxImage1, 1);

    auto *alt = new QHBoxLayout;
    alt->setSpacing(6);
    Button1 = ResimliDugme(this, QStringLiteral("Button1"), QStyle::SP_ArrowLeft, QStringLiteral("Önceki"));
    Button2 = ResimliDugme(this, QStringLiteral("Button2"), QStyle::SP_ArrowRight, QStringLiteral("Sonraki"));
    mesgul = new TMesgulGosterge(this, 20);
    mesgul->setObjectName(QStringLiteral("mesgul"));
    mesgul->hide();
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    Kapat =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Kapat"), this);
    Kapat->setObjectName(QStringLiteral("Kapat"));
    Kapat->setFocusPolicy(Qt::NoFocus);
    Kapat->setAutoDefault(false);
    alt->addWidget(Button1);
    alt->addWidget(Button2);
    alt->addWidget(mesgul);
    alt->addWidget(Label2);
    alt->addStretch(1);
    alt->addWidget(Kapat);
    dikey->addLayout(alt);

    connect(Button1, &QToolButton::clicked, this, &Tacilisreklam::Onceki);
    connect(Button2, &QToolButton::clicked, this, &Tacilisreklam::Sonraki);
    connect(Kapat, &QPushButton::clicked, this, &QDialog::reject);
    connect(cxImage1, &TResimKutusu::tiklandi, this, &Tacilisreklam::ResmeTiklandi);
    const QList<QWidget *> cocuklar = findChildren<QWidget *>();
    for (QWidget *w : cocuklar) {
        w->setFocusPolicy(Qt::NoFocus);
        w->installEventFilter(this);
    }

    sirasi = 1;
    REsimGoster(1);
}

Tacilisreklam::~Tacilisreklam() = default;

void Tacilisreklam::REsimGoster(int i)
{
    m_yukleniyor = true;
    Button1->setEnabled(false);
    Button2->setEnabled(false);
    mesgul->show();
    // The load holds its own share of the connection: a dialog closed meanwhile leaves it to end alone,
    // and its answer is dropped with the dialog (the guard).
    auto sablon = con;
    auto sonuc = std::make_shared<EkranSonucu>();
    Async([sablon, sonuc, i] { *sonuc = EkranYukle(*sablon, i); })->Await(this, [this, sonuc] {
        Uygula(*sonuc);
    });
}

void Tacilisreklam::Uygula(const EkranSonucu &sonuc)
{
    // In this order, as far as the load got: a picture that does not decode leaves the previous picture
    // and the previous counter under the new title.
    if (sonuc.adet) {
        adet = *sonuc.adet;
        if (sonuc.ekran) {
            Label1->setText(sonuc.ekran->baslik);
            if (sonuc.resim) {
                cxImage1->Ata(*sonuc.resim);
                SayaciYaz();
            }
        }
    }
    if (sonuc.ekran)
        arama = sonuc.ekran->arama;
    Button1->setEnabled(true);
    Button2->setEnabled(true);
    mesgul->hide();
    m_yukleniyor = false;
    Q_EMIT yuklendi();
}

void Tacilisreklam::SayaciYaz()
{
    Label2->setText(QString::number(sirasi) + QStringLiteral(" / ") + QString::number(adet));
}

void Tacilisreklam::Onceki()
{
    if (m_yukleniyor || sirasi == 1)
        return;
    --sirasi;
    REsimGoster(sirasi);
    SayaciYaz();
}

void Tacilisreklam::Sonraki()
{
    if (m_yukleniyor || sirasi == adet)
        return;
    ++sirasi;
    REsimGoster(sirasi);
    SayaciYaz();
}

void Tacilisreklam::ResmeTiklandi()
{
    if (BosEylem(arama))
        reject();
    else
        accept();
}

void Tacilisreklam::TusaBasildi(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Left)
        Onceki();
    else if (e->key() == Qt::Key_Right)
        Sonraki();
    else
        reject();
}

void Tacilisreklam::keyPressEvent(QKeyEvent *e)
{
    TusaBasildi(e);
    e->accept();
}

bool Tacilisreklam::eventFilter(QObject *nesne, QEvent *olay)
{
    if (olay->type() == QEvent::KeyPress) {
        TusaBasildi(static_cast<QKeyEvent *>(olay));
        return true;
    }
    return QDialog::eventFilter(nesne, olay);
}

void Tacilisreklam::paintEvent(QPaintEvent *e)
{
    QDialog::paintEvent(e);
    // Without a caption the dialog still needs an edge against the window behind it.
    QPainter p(this);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace zi::ui
