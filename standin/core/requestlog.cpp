#include "standin/core/requestlog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace standin {

bool RequestLog::open(const QString &path, QString *error)
{
    m_file.setFileName(path);
    if (m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return true;
    if (error)
        *error = m_file.errorString();
    return false;
}

void RequestLog::write(const QString &method, QByteArrayView requestPayload)
{
    // The payload was read as a request already: its "args" are a JSON array. Written again compact, so that
    // a request with line breaks between its values still takes one line.
    const QJsonDocument request = QJsonDocument::fromJson(requestPayload.toByteArray());
    QJsonObject line;
    line.insert(QStringLiteral("method"), method);
    line.insert(QStringLiteral("args"), request.object().value(QStringLiteral("args")).toArray());
    const QByteArray text = QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
    const std::lock_guard lock(m_mutex);
    m_file.write(text);
}

} // namespace standin
