#pragma once
// The seller's web host and the download host: a small, strict HTTP/1.1 server
// (GET only, bounded request head, one request per connection).

#include "standin/core/database.h"
#include "standin/core/listener.h"

#include <QByteArray>
#include <QString>
#include <QUrlQuery>
#include <optional>

namespace standin {

struct HttpRequest
{
    QByteArray method;
    QString path;    // decoded path, without the query
    QUrlQuery query; // keys and values decoded
};

struct HttpResponse
{
    int status = 200;
    QByteArray contentType;
    QByteArray body;
    bool chunked = false; // sent in chunks, without Content-Length
};

inline constexpr int kMaxRequestHead = 8192;

// Parses a complete request head (request line and headers up to the blank line).
// A raw blank inside the target is allowed, as the login form's address carries one.
std::optional<HttpRequest> parseHttpRequest(const QByteArray &head, int *errorStatus);
QByteArray renderResponse(const HttpResponse &response, bool headOnly = false);

class WebHost
{
public:
    // `latencyMs` is added before every answer, as a slow line would. `otherAnswers`: the setup program is
    // served the other way a host may serve it, in chunks, without its length and without a content type.
    WebHost(Database &db, QByteArray setupFile, int latencyMs = 0, bool otherAnswers = false);
    HttpResponse handle(const HttpRequest &request);
    // Reads one request from the socket and answers it.
    void serve(int fd);

private:
    HttpResponse picture(const HttpRequest &request);
    HttpResponse requestForm(const HttpRequest &request);
    Database &m_db;
    QByteArray m_setup;
    int m_latencyMs = 0;
    bool m_otherAnswers = false;
};

} // namespace standin
