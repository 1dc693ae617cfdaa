#pragma once
// The machine identity sent at login: computer and user names, the local address and the machine id.
//
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <optional>

// The server compares these with what it has registered, so their forms are fixed: a disk serial in upper
// case without blanks, or an adapter address "AA-BB-CC-DD-EE-FF", or the one fixed replacement id.
// Every reader takes the file-system root it reads from ("/" in the program) so tests can use a fake tree.

// Serial of the first physical disk (loop, ram, zram, device-mapper, md and other virtual block devices
// skipped), upper case, untrimmed; empty when there is no disk or it has no serial. Throws
// std::runtime_error when the block device list cannot be read at all.
QString DiskSeriNoAl(const QString &kok = QStringLiteral("/"));

// Address of the first network adapter (loopback and adapters without a 6-byte hardware address skipped)
// whose address is not all zeros; "00-00-00-00-00-00" when the last one read is all zeros; empty when there
// is none. Adapters with a device behind them come before purely virtual ones.
QString MacAdresiAl(const QString &kok = QStringLiteral("/"));

// The rule over the adapters' addresses in order; std::nullopt stands for an adapter whose address could
// not be read, which ends the walk with what was found so far.
QString MacAdresiSec(const QList<std::optional<QByteArray>> &adresler);

// The machine id: trimmed disk serial, else trimmed adapter address; blanks removed; one known serial
// mapped to its registered replacement.
QString BilgisayarIdAl(const QString &kok = QStringLiteral("/"));
QString BilgisayarIdOlustur(const std::optional<QString> &diskSeri, const std::optional<QString> &mac);

// Names longer than 15 characters do not fit the system's buffer and read as empty.
QString BilgisayarAdiAl();
QString KullaniciAdiAl();
QString AdSinirla(const QString &ad);

// First IPv4 address the local host name resolves to, "127.0.0.1" when there is none.
QString YerelIpAl();
QString YerelIpSec(const QList<QHostAddress> &adresler);
