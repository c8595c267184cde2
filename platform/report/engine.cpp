/*
 * Turns a template and its datasets into pages of positioned primitives. Layout::run opens the
 * first page and walks the data sections recursively; bands go through put, which decides on
 * column and page breaks, and then place, which turns a band's objects into primitives on the last
 * page. Page headers, page footers and reprinted group headers skip put, because their places are
 * fixed by the page. The page total is known only at the end, so texts that show it keep a
 * placeholder until run fills it in.
 */
#include "platform/report/engine.h"

#include "platform/barcode/barcode.h"
#include "platform/report/internal.h"

#include <QFontMetricsF>

namespace Report {
namespace {

const QString kTotalPages = QStringLiteral("[TOTALPAGES#]");
// Tolerance in millimetres for summed band heights, so that bands which exactly fill a column are
// not pushed out by rounding.
constexpr double kEpsilon = 1e-6;
constexpr int kQuietModules = 10;

// Serves one run: run() moves the document out at its end. The template and the datasets are held
// by reference and must outlive it.
class Layout {
public:
    Layout(const Template &tpl, const DataSets &data, const Options &options)
        : m_tpl(tpl), m_data(data), m_options(options)
    {
        const QSizeF size = tpl.page.size();
        const QMarginsF &m = tpl.page.margins;
        m_left = m.left();
        m_top = m.top();
        // The page footer's height is taken off here, so body bands stop where finishPage places
        // the footer. On 297 mm with a 10 mm margin and an 8 mm footer, m_bottom is 279.
        m_bottom = size.height() - m.bottom()
                   - (tpl.pageFooter && tpl.pageFooter->visible ? tpl.pageFooter->height : 0);
        // Without a designed width the columns share the space between the margins: 210 mm less
        // two margins of 10 gives two columns of 95.
        m_columnWidth = tpl.page.columnWidth > 0
                            ? tpl.page.columnWidth
                            : (size.width() - m.left() - m.right()) / tpl.page.columns;
        m_doc.title = tpl.title;
        m_doc.paper = tpl.page.paper;
        m_doc.orientation = tpl.page.orientation;
    }

    Document run()
    {
        // The page is opened before any data is read, so a report without records still has one
        // page with its header and footer.
        newPage();
        runSection(m_tpl.data);
        finishPage();
        const QString total = QString::number(m_doc.pages.size());
        // Every page now exists, so the count is final.
        for (auto [page, item] : m_deferred) {
            QString &text = m_doc.pages[page].items[item].text;
            text.replace(kTotalPages, total);
        }
        return std::move(m_doc);
    }

private:
    struct OpenGroup {
        const Group *group;
        const DataSet *ds;
    };

    const Template &m_tpl;
    const DataSets &m_data;
    Options m_options;
    Document m_doc;
    // Indices rather than pointers, because both vectors grow while the layout runs.
    std::vector<std::pair<size_t, size_t>> m_deferred;  // page, item holding [TOTALPAGES#]
    // Groups whose header was printed and whose footer is still due, outermost first, across
    // nested sections.
    std::vector<OpenGroup> m_open;
    // Answers the fields of page headers and footers. It is null while the first page's header
    // prints, so fields there come out empty.
    const DataSet *m_current = nullptr;
    double m_left = 0, m_top = 0, m_bottom = 0, m_columnWidth = 0;
    double m_y = 0, m_columnTop = 0;
    int m_column = 0;
    // Set once a data band was put on the page; it keeps a forced page break from leaving a page
    // with nothing but headers.
    bool m_pageHasBody = false;

    void newPage()
    {
        if (!m_doc.pages.empty())
            finishPage();
        m_doc.pages.emplace_back();
        m_y = m_top;
        if (m_tpl.pageHeader && m_tpl.pageHeader->visible) {
            place(*m_tpl.pageHeader, QPointF(m_left, m_y), m_current);
            m_y += m_tpl.pageHeader->height;
        }
        m_columnTop = m_y;
        m_column = 0;
        m_pageHasBody = false;
        // Groups that continue from the page before repeat their header, each with the dataset it
        // was opened on.
        for (const OpenGroup &open : m_open) {
            if (open.group->reprint && open.group->header.visible) {
                place(open.group->header, QPointF(m_left, m_y), open.ds);
                m_y += open.group->header.height;
            }
        }
    }

    void finishPage()
    {
        if (m_tpl.pageFooter && m_tpl.pageFooter->visible)
            place(*m_tpl.pageFooter, QPointF(m_left, m_bottom), m_current);
    }

    // A band never splits: one that does not fit in the rest of the column
    // goes to the next column or page. One taller than a whole column is
    // placed at the top of the next one anyway, cut at the paper's edge.
    void put(const Band &band, const DataSet *ds)
    {
        if (!band.visible)
            return;
        // The second test stops a band that is too tall from asking for new pages without end: at
        // the top of a column it is placed whatever its height. With m_bottom at 279 and m_y at
        // 270, a band of 8 stays and one of 10 moves on.
        if (m_y + band.height > m_bottom + kEpsilon && m_y > m_columnTop + kEpsilon) {
            if (m_column + 1 < m_tpl.page.columns) {
                ++m_column;
                m_y = m_columnTop;
            } else {
                newPage();
            }
        }
        place(band, QPointF(m_left + m_column * m_columnWidth, m_y), ds);
        m_y += band.height;
    }

    // Prints one dataset from its first record, and for each record the detail sections below it.
    // A dataset name that was not supplied prints nothing. m_current is put back at the end, so
    // the outer section's page headers and footers read its own records again.
    void runSection(const DataSection &section)
    {
        DataSet *ds = m_data.value(section.dataset, nullptr);
        if (!ds)
            return;
        const DataSet *outer = m_current;
        m_current = ds;
        // Groups below this index belong to outer sections and must stay open while this one
        // closes its own.
        const size_t base = m_open.size();
        std::vector<QString> last(section.groups.size());
        bool firstRow = true;
        for (ds->first(); !ds->eof(); ds->next(), firstRow = false) {
            // level becomes the outermost group whose value changed, or the number of groups when
            // none did. Everything inside it restarts too: going from region N, city A to region
            // S, city A gives level 0, so both groups close and reopen although the city is equal.
            size_t level = section.groups.size();
            for (size_t i = 0; i < section.groups.size(); ++i) {
                if (firstRow || ds->value(section.groups[i].condition) != last[i]) {
                    level = i;
                    break;
                }
            }
            if (level < section.groups.size()) {
                if (!firstRow)
                    closeGroups(base + level, ds);
                for (size_t i = level; i < section.groups.size(); ++i) {
                    const Group &g = section.groups[i];
                    // Each group after the first of the run on a page of its own.
                    if (g.startNewPage && !firstRow && m_pageHasBody)
                        newPage();
                    // The group is pushed after its header was put: if the header itself causes a
                    // page break, newPage does not yet know the group and the header is not
                    // printed twice.
                    put(g.header, ds);
                    m_open.push_back({&g, ds});
                    last[i] = ds->value(g.condition);
                }
            }
            if (section.band.startNewPage && !firstRow && m_pageHasBody)
                newPage();
            put(section.band, ds);
            // Must follow put, which may start a new page and clear the flag.
            m_pageHasBody = true;
            for (const DataSection &detail : section.details)
                runSection(detail);
        }
        // The cursor stands past the last record here; closeGroups steps back to it. An empty
        // dataset opened no group and has nothing to close.
        if (!firstRow)
            closeGroups(base, ds);
        m_current = outer;
    }

    // Footers print with the values of the group's last record: the cursor
    // steps back to it for them.
    void closeGroups(size_t keep, DataSet *ds)
    {
        if (m_open.size() <= keep)
            return;
        ds->prior();
        while (m_open.size() > keep) {
            // Innermost first, and popped before its footer is put, so a page break caused by the
            // footer does not reprint the header of a group that is ending.
            const OpenGroup open = m_open.back();
            m_open.pop_back();
            put(open.group->footer, open.ds);
        }
        // Returns the cursor to where the loop in runSection left it, on the new group's first
        // record or past the end.
        ds->next();
    }

    // On page 3, "Page [PAGE#] of [TOTALPAGES#]" becomes "Page 3 of [TOTALPAGES#]" with *deferred
    // set, and run() replaces the rest. A bracket that is not closed is copied as it stands,
    // together with all that follows it.
    QString expand(const QString &text, const DataSet *ds, bool *deferred) const
    {
        if (!text.contains(u'['))
            return text;
        QString out;
        qsizetype i = 0;
        while (i < text.size()) {
            const qsizetype open = text.indexOf(u'[', i);
            const qsizetype close = open < 0 ? -1 : text.indexOf(u']', open);
            if (close < 0) {
                out += QStringView(text).mid(i);
                break;
            }
            out += QStringView(text).mid(i, open - i);
            QStringView name = QStringView(text).mid(open + 1, close - open - 1);
            // The page being filled is the last one, so the number of pages so far is its number.
            if (name == u"PAGE#") {
                out += QString::number(m_doc.pages.size());
            } else if (name == u"TOTALPAGES#") {
                out += kTotalPages;
                *deferred = true;
            } else {
                // [ds1."field"] as the designer writes it, or plain [field]
                const qsizetype dot = name.indexOf(u'.');
                // The dataset prefix is dropped, not looked up: ds1."Name" asks the band's own
                // dataset for Name.
                if (dot >= 0)
                    name = name.mid(dot + 1);
                if (name.size() >= 2 && name.startsWith(u'"') && name.endsWith(u'"'))
                    name = name.mid(1, name.size() - 2);
                if (ds)
                    out += ds->value(name);
            }
            i = close + 1;
        }
        return out;
    }

    // A field takes precedence over the text, and its value is not expanded, so brackets inside
    // data print as they are.
    QString valueOf(const Object &obj, const DataSet *ds, bool *deferred) const
    {
        if (!obj.field.isEmpty())
            return ds ? ds->value(obj.field) : QString();
        return expand(obj.text, ds, deferred);
    }

    void addItem(Primitive &&p, bool deferred)
    {
        Page &page = m_doc.pages.back();
        // Noted before the push, when the size is still the index the item will get.
        if (deferred)
            m_deferred.emplace_back(m_doc.pages.size() - 1, page.items.size());
        page.items.push_back(std::move(p));
    }

    // Object rectangles are relative to the band and origin is the band's corner on the page.
    // Nothing here checks the fit or moves m_y; the callers do that.
    void place(const Band &band, QPointF origin, const DataSet *ds)
    {
        // Absolute layout: the per-print offsets move every control for the
        // time the band prints; the template keeps its positions.
        if (m_tpl.page.absolute)
            origin += QPointF(m_options.offsetLeft, m_options.offsetTop) * m_tpl.page.offsetUnit;
        for (const Object &obj : band.objects) {
            if (obj.hidden)
                continue;
            const QRectF rect = obj.rect.translated(origin);
            switch (obj.kind) {
            case ObjectKind::Text:
                placeText(obj, rect, origin, ds);
                break;
            case ObjectKind::Line:
            case ObjectKind::Frame: {
                Primitive p;
                p.kind = obj.kind == ObjectKind::Line ? Primitive::Line : Primitive::Frame;
                p.rect = rect;
                p.color = obj.color;
                p.lineWidth = obj.lineWidth;
                addItem(std::move(p), false);
                break;
            }
            case ObjectKind::Picture: {
                Primitive p;
                p.kind = Primitive::Picture;
                p.rect = rect;
                if (obj.field.isEmpty()) {
                    p.image = obj.picture;
                    if (p.image.isNull())
                        break;
                } else {
                    // a picture with a field shows the image file the record
                    // names, read when the page is drawn
                    p.imageFile = ds ? ds->value(obj.field) : QString();
                    // The file is probed now and decoded when the page is drawn, so it must still
                    // exist then; if it cannot be read by that time, paintItems leaves the place
                    // empty.
                    if (!Internal::isPictureFile(p.imageFile))
                        break;
                }
                addItem(std::move(p), false);
                break;
            }
            case ObjectKind::Barcode:
                placeBarcode(obj, rect, ds);
                break;
            }
        }
    }

    void placeText(const Object &obj, QRectF rect, QPointF origin, const DataSet *ds)
    {
        bool deferred = false;
        Primitive p;
        p.text = valueOf(obj, ds, &deferred);
        if (p.text.isEmpty())
            return;
        p.font = obj.font;
        p.size = obj.size;
        p.bold = obj.bold;
        p.underline = obj.underline;
        p.color = obj.color;
        if (obj.highlight && ds && ds->value(obj.highlight->field) == obj.highlight->equals)
            p.color = obj.highlight->color;
        p.flags = int(obj.align);
        if (obj.wrap)
            p.flags |= Qt::TextWordWrap;
        else if (!p.text.contains(u'\n'))
            p.flags |= Qt::TextSingleLine;
        if (obj.autoSize) {
            // The label takes the size of its text; it stays anchored where its
            // alignment puts the text.
            const QFontMetricsF fm(Internal::unitFont(p.font, p.size, p.bold, p.underline));
            const QRectF need = fm.boundingRect(QRectF(0, 0, 1e9, 1e9), p.flags & ~Qt::TextWordWrap,
                                                p.text);
            const double centre = rect.center().x();
            rect.setWidth(need.width() / Internal::kUnits);
            rect.setHeight(qMax(rect.height(), need.height() / Internal::kUnits));
            // setWidth kept the left edge, so the anchor is restored from the old centre or the
            // designed right edge. A centred box from 20 to 60 whose text is 30 wide moves to
            // 25..55.
            if (obj.align & Qt::AlignHCenter)
                rect.moveLeft(centre - rect.width() / 2);
            else if (obj.align & Qt::AlignRight)
                rect.moveRight(obj.rect.right() + origin.x());
        }
        p.rect = rect;
        addItem(std::move(p), deferred);
    }

    void placeBarcode(const Object &obj, const QRectF &rect, const DataSet *ds)
    {
        bool deferred = false;
        const QString data = valueOf(obj, ds, &deferred);
        if (data.isEmpty())
            return;
        const auto modules = obj.symbology == Symbology::Code39 ? Barcode::code39(data)
                                                                : Barcode::code128A(data);
        // Data the symbology cannot encode gives no modules, and neither bars nor text are placed.
        if (!modules)
            return;
        double textHeight = 0;
        if (obj.humanReadable) {
            const QFontMetricsF fm(Internal::unitFont(obj.textFont, obj.textSize, false, false));
            // The caption takes at most half the box, so bars remain even in a low one.
            textHeight = qMin(fm.height() / Internal::kUnits, rect.height() / 2);
        }
        // The symbol fills the box's width but for a quiet zone at either
        // side, which scanners need and a neighbouring frame may not give.
        const double module = rect.width() / double(modules->size() + 2 * kQuietModules);
        Primitive bars;
        bars.kind = Primitive::Bars;
        bars.rect = QRectF(rect.x() + kQuietModules * module, rect.y(),
                           module * double(modules->size()), rect.height() - textHeight);
        bars.modules = *modules;
        addItem(std::move(bars), false);
        if (obj.humanReadable) {
            Primitive text;
            text.rect = QRectF(rect.x(), rect.bottom() - textHeight, rect.width(), textHeight);
            text.text = data;
            text.font = obj.textFont;
            text.size = obj.textSize;
            text.flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine;
            addItem(std::move(text), false);
        }
    }
};

} // namespace

Document prepare(const Template &tpl, const DataSets &data, const Options &options)
{
    return Layout(tpl, data, options).run();
}

// Registers the dataset under "ds1" and under the name the template's main section uses, so it is
// found either way. Detail sections naming another dataset print nothing.
Document prepare(const Template &tpl, DataSet &ds1, const Options &options)
{
    DataSets data;
    data.insert(QStringLiteral("ds1"), &ds1);
    data.insert(tpl.data.dataset, &ds1);
    return prepare(tpl, data, options);
}

} // namespace Report
