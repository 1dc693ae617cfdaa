#pragma once

// The ticker's HTML subset: a document tree built by one forward scan of the
// text, with character entities, attributes, empty elements and strict end
// tags; its serialisation; and its one-line layout, drawing and link
// collection on a TCanvas.
//
// Ticker text comes from the order server, so the scan is strict and bounded:
// a parse error stops the scan and keeps what was built (IsValid() is false),
// nesting deeper than kMaxHtmlDepth or more than kMaxHtmlNodes nodes is a
// parse error, picture sizes and spacing are clamped, measured extents
// saturate at kMaxHtmlExtent, and the document's picture cache is bounded.

#include "ticker/html/canvas.h"
#include "ticker/html/simplelinks.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class TSimpleHTML;

inline constexpr int kMaxHtmlDepth = 64;
inline constexpr int kMaxHtmlNodes = 16384;
inline constexpr int kMaxHtmlExtent = 1 << 24;
inline constexpr int kMaxPictureSide = 4096;    // WIDTH, HEIGHT
inline constexpr int kMaxPictureSpacing = 1024; // HSPACE, VSPACE
inline constexpr int kMaxCachedPictures = 256;
inline constexpr qint64 kMaxCachedPictureBytes = 64ll * 1024 * 1024;
// A DUR element pauses drawing for 500 ms; a document pauses at most this
// many times over its life, so no text can hold the ticker for long.
inline constexpr int kMaxHtmlPauses = 4;

class TSimpleHTMLNode
{
public:
    virtual ~TSimpleHTMLNode();
    TSimpleHTMLNode(const TSimpleHTMLNode &) = delete;
    TSimpleHTMLNode &operator=(const TSimpleHTMLNode &) = delete;

    TSimpleHTMLNode *Parent() const { return fParent; }
    const QString &TagName() const { return fTagName; }
    const QString &Text() const { return fText; }
    int Index() const;
    int ChildCount() const;
    // Index must be valid (0 <= Index < ChildCount()).
    TSimpleHTMLNode *Children(int Index) const;
    // The named attribute's value (name case ignored), or empty text.
    QString Attributes(const QString &Name) const;
    QString InnerText() const;
    QString InnerHTML() const;
    QString OuterHTML() const;
    TSimpleHTML *Document() const { return GetDocument(); }

    // The new child's tag name is taken as given (no case change).
    TSimpleHTMLNode *AddChild(const QString &ATagName);
    void RemoveChild(int Index);
    void RemoveAllChildren();
    bool HasChildren() const;
    bool HasAttribute(const QString &Name) const;

    // Rendering, each from the canvas's present state, which is restored
    // afterwards.
    QSize Extend(TCanvas &Canvas);
    void Draw(TCanvas &Canvas, const TRect &Rect);
    void ApplyStyle(TCanvas &Canvas) const;
    // Adds the links under this node to Links, advancing Rect as drawing
    // advances; returns the number added.
    int ExtractLinks(TCanvas &Canvas, TRect &Rect, TSimpleLinks &Links);

protected:
    TSimpleHTMLNode(TSimpleHTMLNode *AParent, const QString &ATagName);
    virtual TSimpleHTML *GetDocument() const;

private:
    friend class TSimpleHTML;
    // Draws the node and returns its Extend, found on the way, so that a
    // parent advances past its children without measuring each subtree again.
    QSize DrawMeasured(TCanvas &Canvas, const TRect &Rect);
    QSize PictureSize(bool WithSpacing) const;

    using AttributeList = std::vector<std::pair<QString, QString>>;

    TSimpleHTMLNode *fParent = nullptr;
    QString fTagName;
    QString fText;
    std::unique_ptr<std::vector<std::unique_ptr<TSimpleHTMLNode>>> fChildren;
    std::unique_ptr<AttributeList> fAttributes;
};

class TSimpleHTML : public TSimpleHTMLNode
{
public:
    // Called when a picture is first needed; fills Image (left empty, the
    // picture counts as missing). Runs on whichever thread renders.
    using TGetImageEvent = std::function<void(TSimpleHTML *Sender, const QString &URI, QImage &Image)>;

    explicit TSimpleHTML(const QString &HTML);
    ~TSimpleHTML() override;

    bool IsValid() const { return fParsed; }
    // How many DUR pauses drawing has taken so far (at most kMaxHtmlPauses).
    int PausesTaken() const { return m_pausesDone; }

    TGetImageEvent OnGetImage;

    // The cached picture for Source, fetched on first use through OnGetImage,
    // or, without a handler, from a local picture file through
    // LoadPictureFile. A failed fetch is cached empty and not retried.
    const QImage &GetImage(const QString &Source);

    // Copies Rect and collects the links of the whole document.
    int CollectLinks(TCanvas &Canvas, const TRect &Rect, TSimpleLinks &Links);

protected:
    TSimpleHTML *GetDocument() const override;

private:
    friend class TSimpleHTMLNode;
    bool Parse(const QString &HTML);
    void pause();

    bool fParsed = false;
    std::map<QString, QImage> fImages;
    qint64 m_cachedBytes = 0;
    int m_pausesDone = 0;
    int m_nodeCount = 1;
};

// Decodes one entity body (what stands between "&" and ";").
bool EntityToChar(const QString &Name, QChar &Ch);
bool CharToEntity(QChar Ch, QString &Name);
// Entities in attribute values: known ones decoded, unknown ones removed.
QString DecodeEntities(const QString &Value);
QString EncodeEntities(const QString &Value);
// "#RRGGBB", "#RGB" or a colour name; anything unreadable gives Default.
QColor HTMLColorToColor(const QString &Value, const QColor &Default);
// Takes the application palette in for the desktop's colour names ("BtnFace",
// "Window", ...). Only the GUI thread may read that palette: text rendered on
// another thread uses what the GUI thread last took in. Call it on the GUI
// thread whenever the application palette may have changed.
void RefreshSystemColours();

// Waits that long without dispatching events of the calling thread, so the
// ticker cannot be re-entered while one of its items is being drawn.
void Delay(int Seconds, int Milliseconds);

// A bounded loader for local picture files named in ticker text: only a
// regular file of at most kMaxPictureFileBytes whose picture is at most
// kMaxPictureSide pixels on each side; anything else leaves Image empty.
inline constexpr qint64 kMaxPictureFileBytes = 8ll * 1024 * 1024;
bool LoadPictureFile(const QString &Path, QImage &Image);
