#pragma once

// Encoding and decoding of the greeting, the requests and the answers. The
// server side (b2b-standin) uses decodeRequest, AnswerWriter and encodeError;
// the client side encodeRequest and decodeAnswer (answer.h).

#include "platform/protocol/value.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <span>
#include <vector>

namespace zi::rpc {

inline constexpr int kProtocolVersion = 1;

// --- greeting ---------------------------------------------------------------

struct Greeting
{
    QString protocol; // "tcp/ip"
    QString context;  // "datasnap/"
};

QByteArray encodeGreeting(const Greeting &greeting);
// Server side: reads the client's greeting; throws Error (Protocol) for
// anything else.
Greeting decodeGreeting(QByteArrayView payload);
QByteArray greetingAnswer();
// Client side: accepts only our server's greeting answer; an error answer
// throws its text (Server), anything else Error (Protocol).
void checkGreetingAnswer(QByteArrayView payload);

// --- requests ---------------------------------------------------------------

// The number a request carries and its answer echoes, so that an answer can
// never be taken for another call's. A client numbers its calls from 1 on each
// connection; 0 stands for "none" (a request without a number is answered
// without one).
using RequestId = std::int64_t;

struct Request
{
    RequestId id = 0;
    QString method; // "TServerMethods1.StokAraGetir"
    std::vector<Value> args;
};

// Arguments may be null, boolean, integer, double, string, object, array or
// callback values; a stream or table argument throws Error (Usage).
QByteArray encodeRequest(QStringView method, std::span<const Value> args, RequestId id = 0);
// Throws Error (Protocol) naming what is wrong.
Request decodeRequest(QByteArrayView payload);
// The request's number, even when the rest of the request is unreadable, so
// that its error answer still reaches the right call; 0 when there is none.
RequestId requestIdOf(QByteArrayView payload);

// --- answers ----------------------------------------------------------------

enum class ColumnType : std::uint8_t { String, Int32, Int64, Double, Bool, DateTime, Blob };

struct TableColumn
{
    QString name;
    ColumnType type = ColumnType::String;
};

// "string", "int32", "int64", "double", "bool", "datetime", "blob".
QByteArrayView columnTypeName(ColumnType type);
bool columnTypeFromName(QByteArrayView name, ColumnType *type);

// Writes one successful answer: the out values in declaration order, then the
// result. Tables are written row by row straight into the answer text.
// Misuse (a cell of the wrong type, a short row, a table left open) throws
// Error (Usage), so a server bug never reaches the wire as a malformed table.
class AnswerWriter
{
public:
    // The answer to the request with this number (0: to one without).
    explicit AnswerWriter(RequestId id = 0);

    void addNull();
    void addBool(bool value);
    void addInt(std::int64_t value);
    void addDouble(double value);
    void addString(QStringView value);
    void addUtf8(QByteArrayView value);
    // The JSON text of a data object, as Marshal writes it.
    void addObject(QByteArrayView wireJson);
    // The JSON text of an array.
    void addArray(QByteArrayView jsonArray);
    void addStream(QByteArrayView bytes);
    // Null, boolean, numbers, string, object, array and stream values.
    void addValue(const Value &value);

    void beginTable(std::span<const TableColumn> columns);
    void beginRow();
    void cellNull();
    void cellString(QStringView value);
    void cellUtf8(QByteArrayView value);
    void cellInt(std::int64_t value);
    void cellDouble(double value);
    void cellBool(bool value);
    void cellBlob(QByteArrayView bytes);
    void endRow();
    void endTable();
    int rowCount() const { return m_rows; }

    // The answer payload; the writer is spent afterwards.
    QByteArray finish();

private:
    void separate();
    ColumnType nextCell();

    QByteArray m_out;
    int m_values = 0;
    bool m_inTable = false;
    bool m_inRow = false;
    std::vector<ColumnType> m_columns;
    int m_cell = 0;
    int m_rows = 0;
};

QByteArray encodeError(QStringView text, RequestId id = 0);

} // namespace zi::rpc
