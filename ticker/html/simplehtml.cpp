#include "ticker/html/simplehtml.h"

#include <QThread>
#include <algorithm>

bool entityBodyToChar(QStringView body, QChar &ch); // entities.cpp

// ---------------------------------------------------------------------------
// Nodes

TSimpleHTMLNode::TSimpleHTMLNode(TSimpleHTMLNode *AParent, const QString &ATagName)
    : fParent(AParent)
    , fTagName(ATagName)
{}

TSimpleHTMLNode::~TSimpleHTMLNode()
{
    RemoveAllChildren();
}

TSimpleHTML *TSimpleHTMLNode::GetDocument() const
{
    return fParent ? fParent->GetDocument() : nullptr;
}

int TSimpleHTMLNode::Index() const
{
    if (!fParent || !fParent->fChildren)
        return 0;
    const auto &siblings = *fParent->fChildren;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this)
            return static_cast<int>(i);
    return 0;
}

int TSimpleHTMLNode::ChildCount() const
{
    return fChildren ? static_cast<int>(fChildren->size()) : 0;
}

TSimpleHTMLNode *TSimpleHTMLNode::Children(int Index) const
{
    return fChildren->at(static_cast<std::size_t>(Index)).get();
}

QString TSimpleHTMLNode::Attributes(const QString &Name) const
{
    if (fAttributes)
        for (const auto &[name, value] : *fAttributes)
            if (name.compare(Name, Qt::CaseInsensitive) == 0)
                return value;
    return QString();
}

bool TSimpleHTMLNode::HasAttribute(const QString &Name) const
{
    if (fAttributes)
        for (const auto &attribute : *fAttributes)
            if (attribute.first.compare(Name, Qt::CaseInsensitive) == 0)
                return true;
    return false;
}

bool TSimpleHTMLNode::HasChildren() const
{
    return fChildren && !fChildren->empty();
}

TSimpleHTMLNode *TSimpleHTMLNode::AddChild(const QString &ATagName)
{
    if (!fChildren)
        fChildren = std::make_unique<std::vector<std::unique_ptr<TSimpleHTMLNode>>>();
    fChildren->push_back(std::unique_ptr<TSimpleHTMLNode>(new TSimpleHTMLNode(this, ATagName)));
    return fChildren->back().get();
}

void TSimpleHTMLNode::RemoveChild(int Index)
{
    auto &children = *fChildren;
    children.erase(children.begin() + static_cast<std::ptrdiff_t>(Index));
}

void TSimpleHTMLNode::RemoveAllChildren()
{
    if (fChildren)
        fChildren->clear(); // each child frees its own subtree, in order
}

QString TSimpleHTMLNode::InnerText() const
{
    if (!HasChildren())
        return fText;
    QString result;
    for (const auto &child : *fChildren) {
        if (!result.isEmpty())
            result.append(u' ');
        result.append(child->InnerText());
    }
    return result;
}

QString TSimpleHTMLNode::InnerHTML() const
{
    if (!HasChildren())
        return EncodeEntities(fText);
    QString result;
    for (const auto &child : *fChildren)
        result.append(child->OuterHTML());
    return result;
}

QString TSimpleHTMLNode::OuterHTML() const
{
    if (fTagName.isEmpty())
        return InnerHTML();
    QString result = u'<' + fTagName;
    if (fAttributes)
        for (const auto &[name, value] : *fAttributes)
            result += u' ' + name + u"=\"" + EncodeEntities(value) + u'"';
    const QString inner = InnerHTML();
    if (inner.isEmpty())
        result += u"/>";
    else
        result += u'>' + inner + u"</" + fTagName + u'>';
    return result;
}

// ---------------------------------------------------------------------------
// Document

TSimpleHTML::TSimpleHTML(const QString &HTML)
    : TSimpleHTMLNode(nullptr, QStringLiteral("HTML"))
{
    fParsed = Parse(HTML);
}

TSimpleHTML::~TSimpleHTML()
{
    // Pictures first, then the tree, as the children may still be drawn from
    // a handler while the document goes.
    fImages.clear();
    RemoveAllChildren();
}

TSimpleHTML *TSimpleHTML::GetDocument() const
{
    return const_cast<TSimpleHTML *>(this);
}

namespace {

bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

bool isNameChar(QChar c)
{
    return c.isLetter() || c.isDigit();
}

QString asciiUpper(QStringView name)
{
    QString out = name.toString();
    for (QChar &c : out)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return out;
}

// A name=value list: a non-empty value replaces an earlier one of the same
// name (case ignored), an empty value removes that name.
void setAttribute(std::vector<std::pair<QString, QString>> &list, const QString &name, const QString &value)
{
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto &a) {
        return a.first.compare(name, Qt::CaseInsensitive) == 0;
    });
    if (value.isEmpty()) {
        if (it != list.end())
            list.erase(it);
    } else if (it != list.end()) {
        it->second = value;
    } else {
        list.emplace_back(name, value);
    }
}

// At most this many attributes in one tag; more is a parse error.
constexpr std::size_t kMaxAttributesPerTag = 256;

} // namespace

bool TSimpleHTML::Parse(const QString &HTML)
{
    const QStringView s(HTML);
    const qsizetype n = s.size();
    TSimpleHTMLNode *node = this;
    int depth = 0;
    qsizetype runStart = 0;
    QString pending;
    qsizetype semi = -1; // the next ";" at or after the scan, once sought

    auto addNode = [&](TSimpleHTMLNode *parent, const QString &tag) -> TSimpleHTMLNode * {
        if (m_nodeCount >= kMaxHtmlNodes)
            return nullptr;
        ++m_nodeCount;
        return parent->AddChild(tag);
    };

    qsizetype i = 0;
    while (true) {
        if (i >= n) {
            if (node != this)
                return false;
            pending.append(s.mid(runStart));
            if (!pending.isEmpty()) {
                if (HasChildren()) {
                    TSimpleHTMLNode *text = addNode(this, QString());
                    if (!text)
                        return false;
                    text->fText = pending;
                } else {
                    fText = pending;
                }
            }
            return true;
        }

        const QChar c = s[i];
        if (c == u'&') {
            if (semi != -2 && semi <= i) {
                semi = s.indexOf(u';', i + 1);
                if (semi < 0)
                    semi = -2; // none in the rest of the text
            }
            QChar ch;
            if (semi >= 0 && entityBodyToChar(s.mid(i + 1, semi - i - 1), ch)) {
                pending.append(s.mid(runStart, i - runStart));
                pending.append(ch);
                i = semi + 1;
                runStart = i;
            } else {
                ++i;
            }
            continue;
        }
        if (c != u'<') {
            ++i;
            continue;
        }

        // A tag or a comment: the text before it is stored first.
        pending.append(s.mid(runStart, i - runStart));
        const bool endTag = i + 1 < n && s[i + 1] == u'/';
        if (!pending.isEmpty()) {
            if (!node->HasChildren() && endTag) {
                node->fText = pending;
            } else {
                TSimpleHTMLNode *text = addNode(node, QString());
                if (!text)
                    return false;
                text->fText = pending;
            }
            pending.clear();
        }
        ++i;
        if (endTag)
            ++i;

        if (i + 2 < n && s[i] == u'!' && s[i + 1] == u'-' && s[i + 2] == u'-') {
            const qsizetype bodyStart = i + 3;
            qsizetype close = bodyStart;
            while (true) {
                close = s.indexOf(u'>', close);
                if (close < 0)
                    return false;
                if (close - 2 >= bodyStart && s[close - 1] == u'-' && s[close - 2] == u'-')
                    break;
                ++close;
            }
            i = close + 1;
            runStart = i;
            continue;
        }

        const qsizetype nameStart = i;
        while (i < n && isNameChar(s[i]))
            ++i;
        if (i == nameStart)
            return false;
        const QString name = asciiUpper(s.mid(nameStart, i - nameStart));
        while (i < n && isSpace(s[i]))
            ++i;

        if (endTag) {
            if (i >= n || s[i] != u'>' || name != node->fTagName || !node->fParent)
                return false;
            node = node->fParent;
            --depth;
            ++i;
            runStart = i;
            continue;
        }

        // Attributes gather on the root until the tag is complete.
        while (i < n && s[i] != u'>' && s[i] != u'/') {
            const qsizetype attrStart = i;
            while (i < n && isNameChar(s[i]))
                ++i;
            if (i == attrStart)
                return false;
            const QString attrName = s.mid(attrStart, i - attrStart).toString();
            while (i < n && isSpace(s[i]))
                ++i;
            QString value;
            if (i < n && s[i] == u'=') {
                ++i;
                while (i < n && s[i] == u' ')
                    ++i;
                if (i >= n || s[i] == u'>')
                    return false;
                const QChar quote = s[i];
                if (quote == u'\'' || quote == u'"') {
                    const qsizetype close = s.indexOf(quote, i + 1);
                    if (close < 0)
                        return false;
                    value = s.mid(i + 1, close - i - 1).toString();
                    i = close + 1;
                } else {
                    const qsizetype valueStart = i;
                    while (i < n && s[i] != u' ' && s[i] != u'>')
                        ++i;
                    if (i >= n)
                        return false;
                    value = s.mid(valueStart, i - valueStart).toString();
                }
                while (i < n && isSpace(s[i]))
                    ++i;
            }
            if (!fAttributes)
                fAttributes = std::make_unique<AttributeList>();
            setAttribute(*fAttributes, attrName, DecodeEntities(value));
            if (fAttributes->size() > kMaxAttributesPerTag)
                return false;
        }

        if (i >= n)
            return false;
        const bool empty = s[i] == u'/';
        if (empty && (i + 1 >= n || s[i + 1] != u'>'))
            return false;
        if (!empty && depth >= kMaxHtmlDepth)
            return false;
        TSimpleHTMLNode *element = addNode(node, name);
        if (!element)
            return false;
        element->fAttributes = std::move(fAttributes);
        if (empty) {
            i += 2;
        } else {
            node = element;
            ++depth;
            ++i;
        }
        runStart = i;
    }
}

const QImage &TSimpleHTML::GetImage(const QString &Source)
{
    static const QImage kNoPicture;
    const auto hit = fImages.find(Source);
    if (hit != fImages.end())
        return hit->second;
    // A full cache fetches nothing more: text cannot make a document hold
    // pictures without bound.
    if (fImages.size() >= static_cast<std::size_t>(kMaxCachedPictures) ||
        m_cachedBytes >= kMaxCachedPictureBytes)
        return kNoPicture;

    // Cached at once, so that a failed fetch is not tried again.
    QImage &picture = fImages[Source];
    QImage fetched;
    if (OnGetImage)
        OnGetImage(this, Source, fetched);
    else
        LoadPictureFile(Source, fetched);
    if (fetched.isNull() || fetched.width() > kMaxPictureSide || fetched.height() > kMaxPictureSide ||
        m_cachedBytes + fetched.sizeInBytes() > kMaxCachedPictureBytes)
        return picture;
    m_cachedBytes += fetched.sizeInBytes();
    picture = std::move(fetched);
    return picture;
}

void TSimpleHTML::pause()
{
    if (m_pausesDone >= kMaxHtmlPauses)
        return;
    ++m_pausesDone;
    Delay(0, 500);
}

void Delay(int Seconds, int Milliseconds)
{
    const qint64 total = static_cast<qint64>(Seconds) * 1000 + Milliseconds;
    if (total > 0)
        QThread::msleep(static_cast<unsigned long>(total));
}
