#pragma once
// The order server's methods over the stand-in's storage: a method name and its
// input values in, out values and a result back (or a MethodError).

#include "platform/protocol/value.h"
#include "standin/core/database.h"
#include "standin/core/value.h"

#include <QHash>
#include <QJsonValue>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace standin {

struct ServiceOptions
{
    int clientVersion = 3;  // the version the server expects of the client
    quint16 httpPort = 0;   // used in the links of the ticker text
    int searchLimit = 5000; // most rows a stock search answers; 0 = no limit
    bool otherAnswers =
        false; // the integers the client does not read answered the other ways (answerOtherWays)
};

// The inputs of one call, read strictly by their declared types. Data objects
// are parsed when the inputs are taken, before the database is locked.
class Args
{
public:
    explicit Args(const std::vector<zi::rpc::Value> &values);
    size_t size() const { return m_values.size(); }
    QString str(size_t i) const;
    qint32 int32(size_t i) const;
    double dbl(size_t i) const;
    bool boolean(size_t i) const;
    QJsonValue object(size_t i) const; // a data object in the wire form, or null

private:
    const zi::rpc::Value &at(size_t i) const;
    const std::vector<zi::rpc::Value> &m_values;
    std::vector<QJsonValue> m_objects; // parsed data objects; undefined where none or unreadable
};

// The longest text a search method takes, in characters: far beyond any code or
// name a dealer types, and short enough to fold and match cheaply.
inline constexpr qsizetype kSearchTextLimit = 200;

// What the server knows of the caller from a login record argument.
struct Caller
{
    int sirano = 0;
    QString adi;
    int carino = 0;
    int tip = 0;
    int saticino = 0;
};

class Service;
using MethodFn = std::function<Answer(Service &, const Args &)>;

struct MethodEntry
{
    int inputs = 0;
    MethodFn fn;
};

class Service
{
public:
    Service(Database &db, ServiceOptions options);

    // Runs one method; throws MethodError for an unknown method, wrong inputs or a refused call.
    // What depends on the request alone (its counts, lengths, data objects and search texts) is
    // checked and prepared before the database lock is taken, so a slow or hostile request text
    // never holds up the other connections.
    Answer call(const QString &method, const std::vector<zi::rpc::Value> &inputs);
    bool has(const QString &method) const { return m_methods.contains(method); }
    int inputCount(const QString &method) const;
    const MethodEntry *entry(const QString &method) const;

    Database &db() { return m_db; }
    const ServiceOptions &options() const { return m_options; }

    // Checks the login record (user name and password as the login returned them)
    // and, when given, that the user may act for the account.
    Caller caller(const QJsonValue &login);
    void requireAccount(const Caller &c, int carino);
    QList<int> visibleAccounts(const Caller &c); // accounts a seller's user may pick

    void add(const char *name, int inputs, MethodFn fn)
    {
        m_methods.insert(QString::fromLatin1(name), {inputs, std::move(fn)});
    }

private:
    Database &m_db;
    ServiceOptions m_options;
    QHash<QString, MethodEntry> m_methods;
};

// Each group of methods registers itself.
void addStockMethods(Service &s);
void addBasketMethods(Service &s);
void addOrderMethods(Service &s);
void addAccountMethods(Service &s);
void addContentMethods(Service &s);
// Wraps the changing members whose integer results the client does not read (otheranswers.cpp).
void answerOtherWays(Service &s);

// Shared helpers of the method groups.
double round2(double v);
double oleDate(const QDateTime &dt);
double oleToday();
QString discountText(double i1, double i2, double i3, double i4);
double discounted(double amount, double i1, double i2, double i3, double i4);
QString foldSearch(const QString &text); // Turkish letters to ASCII, upper case
// The stock search: every word must occur in the item's codes, names, brand or model.
Table searchStock(Database &db, const QString &text, int limit);
extern const char *const kOrderStates[6];

} // namespace standin
