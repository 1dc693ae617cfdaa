#pragma once
// A raw HTTP exchange over a blocking socket, so tests can also send what no
// well-behaved client would.

#include <QByteArray>
#include <QTcpSocket>

namespace zi::test {

struct RawHttpAnswer
{
    int status = 0;
    QByteArray contentType;
    QByteArray head; // the status line and the header lines
    QByteArray body;
};

inline RawHttpAnswer rawHttp(quint16 port, const QByteArray &request)
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    RawHttpAnswer a;
    if (!socket.waitForConnected(5000))
        return a;
    socket.write(request);
    socket.waitForBytesWritten(5000);
    QByteArray all;
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(10000))
        all += socket.readAll();
    all += socket.readAll();
    const qsizetype end = all.indexOf("\r\n\r\n");
    if (!all.startsWith("HTTP/1.1 ") || end < 0)
        return a;
    a.status = all.mid(9, 3).toInt();
    a.head = all.left(end);
    for (const QByteArray &line : all.left(end).split('\n'))
        if (line.toLower().startsWith("content-type:"))
            a.contentType = line.mid(13).trimmed();
    a.body = all.mid(end + 4);
    return a;
}

inline RawHttpAnswer httpGet(quint16 port, const QByteArray &target)
{
    return rawHttp(port, "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
}

} // namespace zi::test
