#include "server/shared/kimlik.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A fake file-system root: "sys/block/sda/device/serial" = "..." and symbolic links.
class SahteKok
{
public:
    SahteKok() { EXPECT_TRUE(m_dir.isValid()); }
    QString yol() const { return m_dir.path(); }
    SahteKok &dosya(const QString &ad, const QByteArray &icerik)
    {
        const QString tam = m_dir.filePath(ad);
        QDir().mkpath(QFileInfo(tam).path());
        QFile f(tam);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(icerik);
        return *this;
    }
    SahteKok &bag(const QString &ad, const QString &hedef)
    {
        const QString tam = m_dir.filePath(ad);
        QDir().mkpath(QFileInfo(tam).path());
        QDir().mkpath(QFileInfo(QFileInfo(tam).path() + '/' + hedef).absoluteFilePath());
        EXPECT_TRUE(QFile::link(hedef, tam));
        return *this;
    }
    SahteKok &klasor(const QString &ad)
    {
        QDir().mkpath(m_dir.filePath(ad));
        return *this;
    }
    SahteKok &ag(const QString &ad, const QByteArray &adres, bool aygitli = true)
    {
        dosya("sys/class/net/" + ad + "/address", adres + "\n");
        dosya("sys/class/net/" + ad + "/type", ad == "lo" ? "772\n" : "1\n");
        if (aygitli)
            klasor("sys/class/net/" + ad + "/device");
        return *this;
    }

private:
    QTemporaryDir m_dir;
};

TEST(BilgisayarId, DiskSerialIsUpperCasedWithoutBlanksAndTheKnownSerialIsReplaced)
{
    struct Durum
    {
        QByteArray seri;
        const char *beklenen;
    };
    const Durum durumlar[] = {
        {"  ab 12\tcd  \n", "AB12\tCD"}, // only blanks go from the inside; codes <= 32 from the ends
        {"k71wqp4r918046m\n", "867290358629"},
        {" K71WQP4R918046M\n", "867290358629"},
        {"K71WQP4R918046MX\n", "K71WQP4R918046MX"},
        {"  WD-WX41 A\n", "WD-WX41A"},
    };
    for (const Durum &d : durumlar) {
        SahteKok kok;
        kok.dosya("sys/block/sda/device/serial", d.seri).ag("eth0", "aa:bb:cc:dd:ee:ff");
        EXPECT_EQ(BilgisayarIdAl(kok.yol()), QString::fromUtf8(d.beklenen)) << d.seri.constData();
    }
}

TEST(BilgisayarId, FirstPhysicalDiskIsFoundThroughEachSource)
{
    {
        SahteKok kok; // virtio disks keep the serial beside the device
        kok.dosya("sys/block/loop0/serial", "LOOP\n")
            .dosya("sys/block/zram0/serial", "ZRAM\n")
            .dosya("sys/block/vda/serial", "qm00001\n");
        EXPECT_EQ(DiskSeriNoAl(kok.yol()), "QM00001");
    }
    {
        SahteKok kok; // SATA disks: udev's database
        kok.dosya("sys/block/sda/dev", "8:0\n")
            .dosya("run/udev/data/b8:0",
                   "S:disk/by-id/ata-X\nE:ID_SERIAL=Model_S3Z\nE:ID_SERIAL_SHORT=s3z 9\n");
        EXPECT_EQ(DiskSeriNoAl(kok.yol()), "S3Z 9");
    }
    {
        SahteKok kok; // SCSI: the unit serial number page
        kok.dosya("sys/block/sda/device/vpd_pg80", QByteArray("\x00\x80\x00\x05 ab1 ", 9));
        EXPECT_EQ(DiskSeriNoAl(kok.yol()), " AB1 ");
    }
    {
        SahteKok kok; // removable sticks and devices under devices/virtual do not count; sdb before sdaa
        kok.dosya("sys/block/sda/removable", "1\n")
            .dosya("sys/block/sda/device/serial", "STICK\n")
            .bag("sys/block/nbx0", "../devices/virtual/block/nbx0")
            .dosya("sys/devices/virtual/block/nbx0/serial", "VIRT\n")
            .dosya("sys/block/sdaa/device/serial", "LATER\n")
            .dosya("sys/block/sdb/device/serial", "DISK2\n");
        EXPECT_EQ(DiskSeriNoAl(kok.yol()), "DISK2");
    }
    {
        SahteKok kok; // the first disk decides even when it has no serial
        kok.klasor("sys/block/sda").dosya("sys/block/sdb/device/serial", "DISK2\n");
        EXPECT_EQ(DiskSeriNoAl(kok.yol()), "");
    }
    SahteKok bos;
    EXPECT_THROW(DiskSeriNoAl(bos.yol()), std::runtime_error);
}

TEST(BilgisayarId, AdapterAddressWhenTheDiskGivesNothing)
{
    {
        SahteKok kok; // no block list at all: the query fails and the adapter answers
        kok.ag("lo", "00:00:00:00:00:00", false).ag("eth0", "02:fc:0a:00:00:01");
        EXPECT_EQ(BilgisayarIdAl(kok.yol()), "02-FC-0A-00-00-01");
    }
    {
        SahteKok kok; // disk without serial; first adapter all zeros, second one counts
        kok.klasor("sys/block/sda").ag("eth0", "00:00:00:00:00:00").ag("eth1", "0a:1b:2c:3d:4e:5f");
        EXPECT_EQ(BilgisayarIdAl(kok.yol()), "0A-1B-2C-3D-4E-5F");
    }
    {
        SahteKok kok; // adapters with a device come before virtual bridges; tunnels are not adapters
        kok.klasor("sys/block")
            .ag("docker0", "02:42:00:00:00:07", false)
            .dosya("sys/class/net/gre0/address", "00:00:00:00\n")
            .ag("wlp2s0", "b4:6d:83:01:02:03");
        EXPECT_EQ(BilgisayarIdAl(kok.yol()), "B4-6D-83-01-02-03");
    }
    {
        SahteKok kok; // nothing readable: empty id
        kok.klasor("sys/block").ag("lo", "00:00:00:00:00:00", false);
        EXPECT_EQ(BilgisayarIdAl(kok.yol()), "");
    }
}

TEST(MacAdresiSec, StopsAtTheFirstNonZeroOrUnreadableAdapter)
{
    const QByteArray sifir(6, '\0');
    const QByteArray a = QByteArray::fromHex("0011223344ff");
    struct Durum
    {
        QList<std::optional<QByteArray>> adresler;
        const char *beklenen;
    };
    const Durum durumlar[] = {
        {{}, ""},
        {{sifir}, "00-00-00-00-00-00"},
        {{sifir, sifir}, "00-00-00-00-00-00"},
        {{sifir, a}, "00-11-22-33-44-FF"},
        {{std::nullopt, a}, ""},                      // the first status cannot be read: the walk ends
        {{sifir, std::nullopt}, "00-00-00-00-00-00"}, // an unreadable one keeps what was there
        {{a, sifir}, "00-11-22-33-44-FF"},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(MacAdresiSec(d.adresler), QString::fromUtf8(d.beklenen));
}

TEST(Adlar, FifteenCharacterRuleAndLocalAddressChoice)
{
    EXPECT_EQ(AdSinirla("ABCDEFGHIJKLMNO"), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(AdSinirla("ABCDEFGHIJKLMNOP"), "");
    EXPECT_EQ(AdSinirla("ŞÜKRÜ-PC"), "ŞÜKRÜ-PC");

    EXPECT_EQ(YerelIpSec({}), "127.0.0.1");
    EXPECT_EQ(YerelIpSec({QHostAddress("fe80::1"), QHostAddress("192.168.1.5")}), "192.168.1.5");
    EXPECT_EQ(YerelIpSec({QHostAddress("127.0.1.1")}), "127.0.1.1");
    EXPECT_EQ(YerelIpSec({QHostAddress("127.0.1.1"), QHostAddress("10.0.0.2")}), "10.0.0.2");
}

// The values this machine reports, printed for a person to read; only their forms are checked.
TEST(Adlar, ThisMachine)
{
    const QString id = BilgisayarIdAl();
    const QString ad = BilgisayarAdiAl();
    const QString kullanici = KullaniciAdiAl();
    const QString ip = YerelIpAl();
    std::printf("BilgisayarIdAl=\"%s\" BilgisayarAdiAl=\"%s\" KullaniciAdiAl=\"%s\" YerelIpAl=\"%s\"\n",
                qUtf8Printable(id), qUtf8Printable(ad), qUtf8Printable(kullanici), qUtf8Printable(ip));
    EXPECT_FALSE(id.contains(' '));
    EXPECT_EQ(id, id.toUpper());
    EXPECT_LE(ad.size(), 15);
    EXPECT_LE(kullanici.size(), 15);
    EXPECT_TRUE(QHostAddress(ip).protocol() == QAbstractSocket::IPv4Protocol) << qPrintable(ip);
}

} // namespace
