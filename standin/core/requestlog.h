#pragma once
// The requests the order server received, one JSON line per call, for tests that must see what a client
// sent where the server ignores or tolerates an argument:
//
//     {"method":"SepetGuncelle2","args":[{...login record...},1001,0,"4711","FILTRE",2,18,...]}
//
// "method" is the member's name as the request spelt it, without the class; "args" the request's input
// values as they arrived. A line is written whole and reaches the file before the call is answered, so a
// client that has its answer finds its call in the log.

#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <mutex>

namespace standin {

class RequestLog
{
public:
    // Opens `path` for appending; false with `error` when it cannot be opened.
    bool open(const QString &path, QString *error);
    // One request payload, already read as a request; safe from every connection's thread.
    void write(const QString &method, QByteArrayView requestPayload);

private:
    std::mutex m_mutex;
    QFile m_file;
};

} // namespace standin
