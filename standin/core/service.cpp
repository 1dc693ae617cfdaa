#include "standin/core/service.h"

#include "platform/protocol/rpcerror.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace standin {

const char *const kOrderStates[6] = {"Alındı",           "Onaylandı",  "Görüldü",
                                     "Eksik Hazırlandı", "Hazırlandı", "Sevk Edildi"};

Args::Args(const std::vector<zi::rpc::Value> &values)
    : m_values(values)
    , m_objects(values.size())
{
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i].kind() != zi::rpc::ValueKind::Object)
            continue;
        const QJsonDocument doc = QJsonDocument::fromJson(values[i].json());
        if (doc.isObject())
            m_objects[i] = doc.object();
    }
}

const zi::rpc::Value &Args::at(size_t i) const
{
    if (i >= m_values.size())
        throw MethodError(QStringLiteral("Eksik parametre: %1").arg(i + 1));
    return m_values[i];
}

QString Args::str(size_t i) const
{
    const zi::rpc::Value &v = at(i);
    if (v.kind() == zi::rpc::ValueKind::String)
        return v.toString();
    if (v.isNull())
        return {};
    throw MethodError(QStringLiteral("Parametre %1 metin olmalı").arg(i + 1));
}

qint32 Args::int32(size_t i) const
{
    const zi::rpc::Value &v = at(i);
    try {
        return v.toInt32();
    } catch (const zi::rpc::Error &) {
        throw MethodError(QStringLiteral("Parametre %1 tamsayı olmalı").arg(i + 1));
    }
}

double Args::dbl(size_t i) const
{
    const zi::rpc::Value &v = at(i);
    double d = 0;
    try {
        d = v.toDouble();
    } catch (const zi::rpc::Error &) {
        throw MethodError(QStringLiteral("Parametre %1 sayı olmalı").arg(i + 1));
    }
    if (!std::isfinite(d))
        throw MethodError(QStringLiteral("Parametre %1 sayı olmalı").arg(i + 1));
    return d;
}

bool Args::boolean(size_t i) const
{
    const zi::rpc::Value &v = at(i);
    if (v.kind() != zi::rpc::ValueKind::Boolean)
        throw MethodError(QStringLiteral("Parametre %1 mantıksal değer olmalı").arg(i + 1));
    return v.toBool();
}

QJsonValue Args::object(size_t i) const
{
    const zi::rpc::Value &v = at(i);
    if (v.isNull())
        return {};
    if (v.kind() != zi::rpc::ValueKind::Object || !m_objects[i].isObject())
        throw MethodError(QStringLiteral("Parametre %1 nesne olmalı").arg(i + 1));
    return m_objects[i];
}

Service::Service(Database &db, ServiceOptions options)
    : m_db(db)
    , m_options(options)
{
    addStockMethods(*this);
    addBasketMethods(*this);
    addOrderMethods(*this);
    addAccountMethods(*this);
    addContentMethods(*this);
    if (m_options.otherAnswers)
        answerOtherWays(*this);
}

int Service::inputCount(const QString &method) const
{
    const MethodEntry *e = entry(method);
    return e ? e->inputs : -1;
}

const MethodEntry *Service::entry(const QString &method) const
{
    const auto it = m_methods.constFind(method);
    return it == m_methods.cend() ? nullptr : &*it;
}

namespace {

// Inputs that a method searches with, by method and position.
struct SearchInput
{
    const char *method;
    size_t input;
};
constexpr SearchInput kSearchInputs[] = {{"StokAraGetir", 0}, {"CariAra", 1}};

// A search text folded before the lock is taken; foldSearch, called by the
// method under the lock, finds it here instead of folding again.
struct Prefolded
{
    QString text;
    QString folded;
};
thread_local Prefolded t_prefolded;

QString foldNow(const QString &text)
{
    static const QString from = QStringLiteral("ğüşöçıiİĞÜŞÖÇ");
    static const QString to = QStringLiteral("GUSOCIIIGUSOC");
    QString out = text;
    for (QChar &c : out) {
        const qsizetype k = from.indexOf(c);
        if (k >= 0)
            c = to.at(k);
    }
    return out.toUpper();
}

class PrefoldScope
{
public:
    explicit PrefoldScope(const QString &text) { t_prefolded = {text, foldNow(text)}; }
    ~PrefoldScope() { t_prefolded = {}; }
    PrefoldScope(const PrefoldScope &) = delete;
    PrefoldScope &operator=(const PrefoldScope &) = delete;
};

} // namespace

Answer Service::call(const QString &method, const std::vector<zi::rpc::Value> &inputs)
{
    const auto it = m_methods.constFind(method);
    if (it == m_methods.cend())
        throw MethodError(QStringLiteral("Sunucuda böyle bir yöntem yok: ") + method);
    if (static_cast<int>(inputs.size()) != it->inputs)
        throw MethodError(QStringLiteral("%1: %2 parametre bekleniyordu, %3 geldi")
                              .arg(method)
                              .arg(it->inputs)
                              .arg(inputs.size()));
    QString searchText;
    for (const SearchInput &s : kSearchInputs) {
        if (method != QLatin1String(s.method) || inputs[s.input].kind() != zi::rpc::ValueKind::String)
            continue;
        searchText = inputs[s.input].toString();
        if (searchText.size() > kSearchTextLimit)
            throw MethodError(
                QStringLiteral("Arama metni çok uzun: en çok %1 karakter olabilir.").arg(kSearchTextLimit));
    }
    const Args args(inputs);
    const PrefoldScope prefolded(searchText);
    auto guard = m_db.lock();
    return it->fn(*this, args);
}

namespace {

// Wire-form keys are matched without regard to letter case.
QJsonValue field(const QJsonObject &fields, const char *name)
{
    const QString key = QString::fromLatin1(name);
    for (auto it = fields.begin(); it != fields.end(); ++it)
        if (it.key().compare(key, Qt::CaseInsensitive) == 0)
            return it.value();
    return {};
}

} // namespace

Caller Service::caller(const QJsonValue &login)
{
    if (!login.isObject())
        throw MethodError(QStringLiteral("Oturum bilgisi gönderilmedi"));
    const QJsonObject o = login.toObject();
    if (o.value(QLatin1String("type")).toString() != QLatin1String("baglantiu.TSonucBilgisi") ||
        !o.value(QLatin1String("fields")).isObject())
        throw MethodError(QStringLiteral("Oturum bilgisi geçersiz"));
    const QJsonObject f = o.value(QLatin1String("fields")).toObject();
    const QString adi = field(f, "FADI").toString();
    const QString sifre = field(f, "FSIFRE").toString();
    const QJsonValue carinoValue = field(f, "FCARINO");
    const int carino = carinoValue.isString() ? carinoValue.toString().toInt() : carinoValue.toInt();
    const auto rows =
        m_db.rows(QStringLiteral("SELECT sirano, adi, musteritipi, saticino, aktif FROM kullanici "
                                 "WHERE adi = ? AND sifre = ?"),
                  {adi, sifre});
    if (rows.empty())
        throw MethodError(QStringLiteral("Kullanıcı adı veya şifre geçersiz"));
    const auto &r = rows.front();
    if (r[4].toInt() != 1)
        throw MethodError(QStringLiteral("Kullanıcı hesabı pasif"));
    Caller c;
    c.sirano = r[0].toInt();
    c.adi = r[1].toString();
    c.tip = r[2].toInt();
    c.saticino = r[3].toInt();
    c.carino = carino;
    return c;
}

QList<int> Service::visibleAccounts(const Caller &c)
{
    QList<int> out;
    if (c.tip == 2) {
        for (const auto &r : m_db.rows(QStringLiteral("SELECT carino FROM cari ORDER BY carino")))
            out << r[0].toInt();
    } else if (c.tip == 1) {
        for (const auto &r : m_db.rows(
                 QStringLiteral("SELECT carino FROM cari WHERE saticino = ? ORDER BY carino"), {c.saticino}))
            out << r[0].toInt();
    } else {
        const QVariant own =
            m_db.scalar(QStringLiteral("SELECT carino FROM kullanici WHERE sirano = ?"), {c.sirano});
        out << own.toInt();
    }
    return out;
}

void Service::requireAccount(const Caller &c, int carino)
{
    if (!visibleAccounts(c).contains(carino))
        throw MethodError(QStringLiteral("Bu cari hesap için yetkiniz yok: %1").arg(carino));
}

double round2(double v)
{
    return std::round(v * 100.0) / 100.0;
}

double oleDate(const QDateTime &dt)
{
    static const QDate epoch(1899, 12, 30);
    const qint64 days = epoch.daysTo(dt.date());
    return static_cast<double>(days) + dt.time().msecsSinceStartOfDay() / 86400000.0;
}

double oleToday()
{
    return std::floor(oleDate(QDateTime::currentDateTime()));
}

QString discountText(double i1, double i2, double i3, double i4)
{
    QStringList parts;
    for (double d : {i1, i2, i3, i4})
        if (d > 0)
            parts << QString::number(d, 'g', 6);
    return parts.join(QLatin1Char('+'));
}

double discounted(double amount, double i1, double i2, double i3, double i4)
{
    double h = amount;
    for (double r : {i1, i2, i3, i4})
        if (r > 0)
            h -= h * r / 100.0;
    return round2(h);
}

QString foldSearch(const QString &text)
{
    if (text.size() == t_prefolded.text.size() && text == t_prefolded.text)
        return t_prefolded.folded;
    return foldNow(text);
}

} // namespace standin
