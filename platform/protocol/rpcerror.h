#pragma once

// The one failure type of the remote-method code. Its text is what the user
// sees (connection boxes show it unchanged), so it is a whole sentence.

#include <QString>
#include <stdexcept>

namespace zi::rpc {

class Error : public std::runtime_error
{
public:
    enum class Kind {
        Protocol,   // the peer sent something we cannot read; the connection is unusable
        Connection, // connect refused, dropped, short read, closed connection
        Timeout,    // the peer stayed silent too long; the connection is unusable
        Server,     // the server answered the call with an error; the connection is fine
        Usage,      // a caller asked for something the value or command cannot give
    };

    Error(Kind kind, const QString &text)
        : std::runtime_error(text.toStdString())
        , m_kind(kind)
    {}

    Kind kind() const { return m_kind; }
    QString text() const { return QString::fromUtf8(what()); }
    // True when the connection can no longer be trusted to carry another call.
    bool breaksConnection() const
    {
        return m_kind == Kind::Protocol || m_kind == Kind::Connection || m_kind == Kind::Timeout;
    }

private:
    Kind m_kind;
};

} // namespace zi::rpc
