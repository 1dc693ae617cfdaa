#include "standin/core/media.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <cstdint>
#include <vector>

namespace standin::media {
namespace {

QImage picture(int width, int height, int seed)
{
    QImage img(width, height, QImage::Format_RGB32);
    const int r = 60 + (seed * 37) % 160, g = 60 + (seed * 71) % 160, b = 60 + (seed * 113) % 160;
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgb((r + x * 80 / width) % 256, (g + y * 80 / height) % 256, b);
    }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255 - r, 255 - g, 255 - b));
    const int d = std::min(width, height) / 2;
    p.drawEllipse(QRect(width / 4 + seed % 7, height / 4, d, d));
    p.setBrush(QColor(250, 250, 250));
    p.drawRect(QRect(width / 10, height * 3 / 4, width * 8 / 10, height / 10));
    return img;
}

QByteArray encode(const QImage &img, const char *format, int quality = -1)
{
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    QImageWriter w(&buf, format);
    if (quality >= 0)
        w.setQuality(quality);
    w.write(img);
    return out;
}

void put16(QByteArray &out, int v)
{
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>((v >> 8) & 0xff);
}

// Writes codes of 9 bits, LSB first, as GIF's LZW stream expects.
class BitWriter
{
public:
    void put(unsigned code)
    {
        m_acc |= code << m_bits;
        m_bits += 9;
        while (m_bits >= 8) {
            m_bytes.push_back(static_cast<char>(m_acc & 0xff));
            m_acc >>= 8;
            m_bits -= 8;
        }
    }
    QByteArray finish()
    {
        if (m_bits > 0)
            m_bytes.push_back(static_cast<char>(m_acc & 0xff));
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    unsigned m_acc = 0;
    int m_bits = 0;
};

} // namespace

QByteArray png(int width, int height, int seed)
{
    return encode(picture(width, height, seed), "png");
}

QByteArray jpeg(int width, int height, int seed)
{
    return encode(picture(width, height, seed), "jpeg", 80);
}

QByteArray bmp(int width, int height, int seed)
{
    return encode(picture(width, height, seed), "bmp");
}

QByteArray gif(int width, int height, int seed, int frames)
{
    // Uncompressed LZW: a clear code before every run of 253 literal codes keeps
    // the code width at 9 bits, which every decoder reads.
    QByteArray out = "GIF89a";
    put16(out, width);
    put16(out, height);
    out += static_cast<char>(0xF7); // global table of 256 colours
    out += '\0';
    out += '\0';
    for (int i = 0; i < 256; ++i) {
        out += static_cast<char>((i * 3 + seed * 40) & 0xff);
        out += static_cast<char>((i * 5 + 60) & 0xff);
        out += static_cast<char>((255 - i + seed * 17) & 0xff);
    }
    out += QByteArray::fromHex("21FF0B4E45545343415045322E300301000000"); // loop forever
    for (int f = 0; f < frames; ++f) {
        out += QByteArray::fromHex("21F904");
        out += '\0';
        put16(out, 50); // 0.5 s per frame
        out += '\0';
        out += '\0';
        out += ',';
        put16(out, 0);
        put16(out, 0);
        put16(out, width);
        put16(out, height);
        out += '\0';
        out += static_cast<char>(8);
        BitWriter bits;
        int run = 0;
        bits.put(256);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                if (run == 253) {
                    bits.put(256);
                    run = 0;
                }
                bits.put(static_cast<unsigned>((x + y + f * 16) * 255 / std::max(1, width + height)) & 0xff);
                ++run;
            }
        bits.put(257);
        const QByteArray data = bits.finish();
        for (qsizetype i = 0; i < data.size(); i += 255) {
            const qsizetype n = std::min<qsizetype>(255, data.size() - i);
            out += static_cast<char>(n);
            out += data.mid(i, n);
        }
        out += '\0';
    }
    out += ';';
    return out;
}

QByteArray hexText(const QByteArray &bytes)
{
    return bytes.toHex().toUpper();
}

namespace {

QByteArray pdfText(const QString &text)
{
    static const QString from = QStringLiteral("ğüşöçıİĞÜŞÖÇ");
    static const QString to = QStringLiteral("gusociIGUSOC");
    QByteArray out;
    for (QChar c : text) {
        const qsizetype k = from.indexOf(c);
        if (k >= 0)
            c = to.at(k);
        const ushort u = c.unicode();
        if (u == '(' || u == ')' || u == '\\') {
            out += '\\';
            out += static_cast<char>(u);
        } else if (u >= 0x20 && u < 0x7f) {
            out += static_cast<char>(u);
        } else {
            out += '?';
        }
    }
    return out;
}

} // namespace

QByteArray pdf(const QString &title, const QStringList &lines)
{
    QByteArray content = "BT /F1 16 Tf 50 790 Td (" + pdfText(title) + ") Tj ET\n";
    int y = 760;
    for (const QString &line : lines) {
        if (y < 40)
            break;
        content += "BT /F1 10 Tf 50 " + QByteArray::number(y) + " Td (" + pdfText(line) + ") Tj ET\n";
        y -= 14;
    }
    std::vector<QByteArray> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R "
        "/Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "endstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
    };
    QByteArray out = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<qsizetype> offsets;
    for (size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(out.size());
        out += QByteArray::number(static_cast<int>(i + 1)) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = out.size();
    out += "xref\n0 " + QByteArray::number(static_cast<int>(objects.size() + 1)) + "\n0000000000 65535 f \n";
    for (qsizetype off : offsets)
        out += QByteArray::number(off).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<< /Size " + QByteArray::number(static_cast<int>(objects.size() + 1)) +
           " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

} // namespace standin::media
