#include "standin/core/http.h"

#include "standin/core/demoaccounts.h"
#include "standin/core/media.h"
#include "standin/core/service.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QUrl>
#include <sys/socket.h>

namespace standin {
namespace {

const char *reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 408:
        return "Request Timeout";
    case 431:
        return "Request Header Fields Too Large";
    case 505:
        return "HTTP Version Not Supported";
    default:
        return "Internal Server Error";
    }
}

QByteArray page(const QString &title, const QString &body)
{
    return (QStringLiteral("<!DOCTYPE html>\n<html lang=\"tr\"><head><meta charset=\"utf-8\"><title>") +
            title +
            QStringLiteral(
                "</title><style>body{font-family:Tahoma,Arial,sans-serif;margin:2em;color:#222}"
                "h1{color:#8b0000}label{display:inline-block;width:11em}input,textarea{margin:.2em 0;"
                "width:20em}</style></head><body><h1>") +
            title + QStringLiteral("</h1>") + body + QStringLiteral("</body></html>\n"))
        .toUtf8();
}

HttpResponse htmlResponse(int status, const QString &title, const QString &body)
{
    return {status, "text/html; charset=utf-8", page(title, body)};
}

HttpResponse error(int status)
{
    const QString text = QString::fromLatin1(reason(status));
    return htmlResponse(status, QStringLiteral("%1 %2").arg(status).arg(text),
                        QStringLiteral("<p>İstek karşılanamadı.</p>"));
}

bool validTargetChar(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u > 0x20 && u < 0x7f ? true : c == ' ';
}

} // namespace

std::optional<HttpRequest> parseHttpRequest(const QByteArray &head, int *errorStatus)
{
    *errorStatus = 400;
    if (head.size() > kMaxRequestHead) {
        *errorStatus = 431;
        return std::nullopt;
    }
    const qsizetype eol = head.indexOf("\r\n");
    if (eol <= 0)
        return std::nullopt;
    const QByteArray line = head.left(eol);
    const qsizetype first = line.indexOf(' ');
    const qsizetype last = line.lastIndexOf(' ');
    if (first <= 0 || last <= first + 1)
        return std::nullopt;
    HttpRequest req;
    req.method = line.left(first);
    for (char c : req.method)
        if (c < 'A' || c > 'Z')
            return std::nullopt;
    const QByteArray version = line.mid(last + 1);
    if (version != "HTTP/1.1" && version != "HTTP/1.0") {
        *errorStatus = version.startsWith("HTTP/") ? 505 : 400;
        return std::nullopt;
    }
    const QByteArray target = line.mid(first + 1, last - first - 1);
    if (!target.startsWith('/'))
        return std::nullopt;
    for (char c : target)
        if (!validTargetChar(c))
            return std::nullopt;
    // Header lines: "name: value", no folding, no control characters.
    const QList<QByteArray> lines = head.mid(eol + 2).split('\n');
    for (QByteArray h : lines) {
        if (h.endsWith('\r'))
            h.chop(1);
        if (h.isEmpty())
            continue;
        const qsizetype colon = h.indexOf(':');
        if (colon <= 0 || h.startsWith(' ') || h.startsWith('\t'))
            return std::nullopt;
        for (char c : h)
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t')
                return std::nullopt;
    }
    const qsizetype q = target.indexOf('?');
    QByteArray path = q < 0 ? target : target.left(q);
    QByteArray query = q < 0 ? QByteArray() : target.mid(q + 1);
    req.path = QUrl::fromPercentEncoding(path);
    // Blanks in the query are kept as blanks ("kullanici= &id=...").
    req.query.setQuery(QString::fromUtf8(query.replace(' ', "%20")));
    return req;
}

QByteArray renderResponse(const HttpResponse &r, bool headOnly)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(r.status) + ' ' + reason(r.status) + "\r\n";
    if (!r.contentType.isEmpty())
        out += "Content-Type: " + r.contentType + "\r\n";
    if (r.chunked)
        out += "Transfer-Encoding: chunked\r\n";
    else
        out += "Content-Length: " + QByteArray::number(r.body.size()) + "\r\n";
    if (r.status == 405)
        out += "Allow: GET\r\n";
    out += "Connection: close\r\nServer: b2b-standin\r\n\r\n";
    if (headOnly)
        return out;
    if (!r.chunked)
        return out + r.body;
    constexpr qsizetype kChunk = 4096;
    for (qsizetype at = 0; at < r.body.size(); at += kChunk) {
        const QByteArray part = r.body.mid(at, kChunk);
        out += QByteArray::number(part.size(), 16) + "\r\n" + part + "\r\n";
    }
    return out + "0\r\n\r\n";
}

WebHost::WebHost(Database &db, QByteArray setupFile, int latencyMs, bool otherAnswers)
    : m_db(db)
    , m_setup(std::move(setupFile))
    , m_latencyMs(latencyMs)
    , m_otherAnswers(otherAnswers)
{
    if (m_setup.isEmpty()) {
        // A tiny stand-in for the setup program: a shell script the update can start.
        m_setup = "#!/bin/sh\n# ZirurIrizo B2B kurulum programinin yer tutucusu\nexit 0\n";
    }
}

HttpResponse WebHost::handle(const HttpRequest &req)
{
    if (req.method != "GET")
        return error(405);
    const QString path = req.path;
    if (path.compare(QLatin1String("/resimgoster.ashx"), Qt::CaseInsensitive) == 0)
        return picture(req);
    if (path.compare(QLatin1String("/formmailgonder.aspx"), Qt::CaseInsensitive) == 0)
        return requestForm(req);
    if (path == QLatin1String("/iletisim.html"))
        return htmlResponse(
            200, QStringLiteral("İletişim"),
            QStringLiteral("<p><b>ZirurIrizo Otomotiv Yedek Parça San. ve Tic. A.Ş.</b></p>"
                           "<p>Adres: Ostim OSB Mah. 1234. Cad. No: 5, Yenimahalle / Ankara</p>"
                           "<p>Telefon: 0312 444 12 00<br>Faks: 0312 444 12 99</p>"
                           "<p>E-posta: <a href=\"mailto:info@ziruririzo.com.tr\">"
                           "info@ziruririzo.com.tr</a></p><p>Çalışma saatleri: Hafta içi 08:30 - "
                           "18:00, Cumartesi 09:00 - 13:00</p>"));
    if (path == QLatin1String("/exe/ZirurIrizoSetup.exe")) {
        if (m_otherAnswers)
            return {200, {}, m_setup, true};
        return {200, "application/octet-stream", m_setup};
    }
    return error(404);
}

HttpResponse WebHost::picture(const HttpRequest &req)
{
    bool ok = false;
    const int id = req.query.queryItemValue(QStringLiteral("id")).toInt(&ok);
    if (!ok)
        return error(404);
    int n = 1;
    if (req.query.hasQueryItem(QStringLiteral("resim"))) {
        n = req.query.queryItemValue(QStringLiteral("resim")).toInt(&ok);
        if (!ok || n < 1 || n > 4)
            return error(404);
    }
    // Test switches: answers the picture control must cope with.
    switch (id) {
    case demo::kPictureUpperJpeg:
        return {200, "image/JPEG", media::jpeg(64, 48, 1)};
    case demo::kPictureCharset:
        return {200, "image/png; charset=binary", media::png(64, 48, 2)};
    case demo::kPictureGif:
        return {200, "image/gif", media::gif(64, 48, 3, 1)};
    case demo::kPictureEmpty:
        return {200, "image/png", {}};
    case demo::kPictureBmp:
        return {200, "image/bmp", media::bmp(64, 48, 5)};
    case demo::kPictureJpg:
        return {200, "image/jpg", media::jpeg(64, 48, 6)};
    default:
        break;
    }
    auto guard = m_db.lock();
    const QVariant has = m_db.scalar(QStringLiteral("SELECT resim FROM stok WHERE stokno = ?"), {id});
    if (!has.isValid() || has.toInt() != 1)
        return error(404);
    const int count = std::max(1, m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM resim")).toInt());
    const auto rows =
        m_db.rows(QStringLiteral("SELECT mime, data FROM resim WHERE id = ?"), {(id * 4 + n) % count + 1});
    if (rows.empty())
        return error(404);
    return {200, rows[0][0].toString().toLatin1(), rows[0][1].toByteArray()};
}

HttpResponse WebHost::requestForm(const HttpRequest &req)
{
    const QString id = req.query.queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded).trimmed();
    const auto esc = [](const QString &s) { return s.toHtmlEscaped(); };
    if (req.query.hasQueryItem(QStringLiteral("gonder"))) {
        const QString firma = req.query.queryItemValue(QStringLiteral("firma"), QUrl::FullyDecoded).trimmed();
        const QString telefon =
            req.query.queryItemValue(QStringLiteral("telefon"), QUrl::FullyDecoded).trimmed();
        if (firma.isEmpty() || telefon.isEmpty())
            return htmlResponse(200, QStringLiteral("Erişim Talebi"),
                                QStringLiteral("<p style=\"color:#c00\">Firma adı ve telefon zorunludur.</p>"
                                               "<p><a href=\"javascript:history.back()\">Geri dön</a></p>"));
        {
            auto guard = m_db.lock();
            m_db.run(
                QStringLiteral("INSERT INTO mesaj(tur, bilgisayarid, baslik, icerik, tarih) VALUES "
                               "('erisim', ?, ?, ?, ?)"),
                {id, firma,
                 QStringList{telefon, req.query.queryItemValue(QStringLiteral("eposta"), QUrl::FullyDecoded),
                             req.query.queryItemValue(QStringLiteral("not"), QUrl::FullyDecoded)}
                     .join(QLatin1Char('\n')),
                 oleDate(QDateTime::currentDateTime())});
        }
        return htmlResponse(200, QStringLiteral("Talebiniz Alındı"),
                            QStringLiteral("<p>Erişim talebiniz satıcıya iletildi. Bilgisayar kimliği: <b>") +
                                esc(id) +
                                QStringLiteral("</b></p><p>Onaylandığında size bilgi verilecektir.</p>"));
    }
    return htmlResponse(
        200, QStringLiteral("Erişim Talebi"),
        QStringLiteral("<p>Bu bilgisayar sistemde kayıtlı değil. Erişim için bilgilerinizi gönderiniz.</p>"
                       "<form method=\"get\" action=\"formmailgonder.aspx\">"
                       "<input type=\"hidden\" name=\"carino\" value=\"") +
            esc(req.query.queryItemValue(QStringLiteral("carino"), QUrl::FullyDecoded)) +
            QStringLiteral("\"><input type=\"hidden\" name=\"id\" value=\"") + esc(id) +
            QStringLiteral("\"><input type=\"hidden\" name=\"gonder\" value=\"1\">"
                           "<p><label>Bilgisayar kimliği:</label><b>") +
            esc(id) +
            QStringLiteral(
                "</b></p><p><label for=\"firma\">Firma adı:</label><input id=\"firma\" name=\"firma\"></p>"
                "<p><label for=\"telefon\">Telefon:</label><input id=\"telefon\" name=\"telefon\"></p>"
                "<p><label for=\"eposta\">E-posta:</label><input id=\"eposta\" name=\"eposta\"></p>"
                "<p><label for=\"not\">Notunuz:</label><textarea id=\"not\" name=\"not\"></textarea></p>"
                "<p><button type=\"submit\">Gönder</button></p></form>"));
}

void WebHost::serve(int fd)
{
    const auto answer = [this, fd](const HttpResponse &response, bool headOnly) {
        delayAnswer(m_latencyMs);
        const QByteArray out = renderResponse(response, headOnly);
        return writeAll(fd, out.constData(), static_cast<size_t>(out.size()), 10000);
    };
    QByteArray head;
    char buf[2048];
    // One deadline for the whole head, so that a client trickling bytes cannot hold
    // this connection's thread for longer than a slow but honest one would take.
    const QDeadlineTimer headDeadline(5000);
    while (!head.contains("\r\n\r\n")) {
        if (head.size() > kMaxRequestHead) {
            answer(error(431), false);
            return;
        }
        const long r = headDeadline.hasExpired()
                           ? -1
                           : readSome(fd, buf, sizeof buf, static_cast<int>(headDeadline.remainingTime()));
        if (r == 0)
            return;
        if (r < 0) {
            answer(error(408), false);
            return;
        }
        head.append(buf, r);
    }
    head.truncate(head.indexOf("\r\n\r\n") + 4);
    int status = 400;
    const std::optional<HttpRequest> req = parseHttpRequest(head, &status);
    HttpResponse response;
    bool headOnly = false;
    if (!req) {
        response = error(status);
    } else {
        headOnly = req->method == "HEAD";
        try {
            response = handle(*req);
        } catch (const MethodError &) {
            response = error(500);
        }
    }
    if (!answer(response, headOnly))
        return;
    // Read what the client still sends (a body we do not take) before closing, so
    // that closing does not reset the connection under the answer. Bounded in time and size.
    ::shutdown(fd, SHUT_WR);
    const QDeadlineTimer drainDeadline(2000);
    qint64 drained = 0;
    long r;
    while (drained < 1024 * 1024 && !drainDeadline.hasExpired() &&
           (r = readSome(fd, buf, sizeof buf, static_cast<int>(drainDeadline.remainingTime()))) > 0)
        drained += r;
}

} // namespace standin
