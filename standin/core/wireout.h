#pragma once
// Writes data objects in the wire object form: "type", "id", then "fields" in
// declaration order (the order matters, so no QJsonObject here).

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

namespace standin {

// Number text of the wire form: at most 15 significant digits, exponent form for
// magnitudes of 1E15 and more or below 0.0001.
QByteArray wireNumber(double value);
QByteArray jsonString(const QString &text);

class WireWriter
{
public:
    // Starts an object of the qualified type name; nested objects get the next ids.
    explicit WireWriter(const char *type);
    WireWriter &str(const char *field, const QString &value);
    WireWriter &integer(const char *field, qint64 value);
    WireWriter &number(const char *field, double value);
    WireWriter &boolean(const char *field, bool value);
    // An array of nested objects; each element is written by the callback.
    WireWriter &objects(const char *field, int count, const std::function<void(WireWriter &, int)> &element,
                        const char *elementType);
    QByteArray finish();

private:
    WireWriter(const char *type, int *counter);
    void key(const char *field);
    QByteArray m_out;
    int m_ownCounter = 0;
    int *m_counter;
    bool m_first = true;
};

} // namespace standin
