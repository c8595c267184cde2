/*
 * Builds a Template from JSON in one recursive pass: page setup first, then the optional page
 * bands, then the data section with its groups, bands, objects and nested details. A Reader
 * carries the picture folder, the shared defaults and the first error through that pass. Errors do
 * not stop the reading; they are recorded, and parseTemplate() looks at the record at the end and
 * gives the template out only when it is empty. Many missing values are no error and take the
 * default of their struct, or zero or empty.
 */
#include "platform/report/template.h"

#include "platform/image/jpeg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Report {

QSizeF PageSetup::size() const
{
    return orientation == QPageLayout::Landscape ? paper.transposed() : paper;
}

namespace {

// Filled by position in parseTemplate(), so the order of these three fields matters.
struct Reader {
    QString baseDir;
    QJsonObject defaults;
    QString error;

    // Keeps the first message only, since later ones may just follow from it. The caller carries
    // on with a half-filled value, which is discarded in the end.
    bool fail(const QString &what)
    {
        if (error.isEmpty())
            error = what;
        return false;
    }

    // Looks in the object first, then in the template's "defaults". Only an absent key falls
    // through: with a default size of 9, an object without "size" gets 9, but one with a "size"
    // that is no number gets the struct's 8.
    QJsonValue value(const QJsonObject &o, const char *key) const
    {
        const QJsonValue v = o.value(QLatin1String(key));
        return v.isUndefined() ? defaults.value(QLatin1String(key)) : v;
    }

    // Elements beyond the end of the array read as 0, so [5, 2] gives an empty box at 5, 2.
    static QRectF rect(const QJsonValue &v)
    {
        const QJsonArray a = v.toArray();
        return QRectF(a.at(0).toDouble(), a.at(1).toDouble(), a.at(2).toDouble(),
                      a.at(3).toDouble());
    }

    static QPointF point(const QJsonValue &v)
    {
        const QJsonArray a = v.toArray();
        return QPointF(a.at(0).toDouble(), a.at(1).toDouble());
    }

    // Unknown or missing words mean left and top.
    static Qt::Alignment alignment(const QString &h, const QString &v)
    {
        Qt::Alignment out = h == u"center" ? Qt::AlignHCenter
                            : h == u"right" ? Qt::AlignRight
                                            : Qt::AlignLeft;
        out |= v == u"center" ? Qt::AlignVCenter : v == u"bottom" ? Qt::AlignBottom : Qt::AlignTop;
        return out;
    }

    QImage picture(const QString &source)
    {
        // Resource names and absolute paths are taken as they stand; other names are resolved
        // against the template's folder, not the working folder.
        QFile f(source.startsWith(u':') || QFileInfo(source).isAbsolute()
                    ? source
                    : QDir(baseDir).filePath(source));
        if (!f.open(QIODevice::ReadOnly)) {
            fail(QStringLiteral("picture %1 cannot be read").arg(source));
            return {};
        }
        const QByteArray bytes = f.readAll();
        // The decoder is chosen by the content, not by the file extension.
        QImage img = Image::isJpeg(bytes) ? Image::decodeJpeg(bytes) : QImage::fromData(bytes);
        if (img.isNull())
            fail(QStringLiteral("picture %1 is not an image").arg(source));
        return img;
    }

    // Reads the common properties for every type, then those of the particular one. Font, size,
    // bold and line width can come from the shared defaults; the other properties are read from
    // the object alone.
    Object object(const QJsonObject &o)
    {
        Object obj;
        const QString type = o.value(u"type").toString(QStringLiteral("text"));
        obj.name = o.value(u"name").toString();
        obj.rect = rect(o.value(u"rect"));
        obj.hidden = o.value(u"hidden").toBool();
        obj.field = o.value(u"field").toString();
        obj.text = o.value(u"text").toString();
        obj.font = value(o, "font").toString(obj.font);
        obj.size = value(o, "size").toDouble(obj.size);
        obj.bold = value(o, "bold").toBool(obj.bold);
        obj.underline = o.value(u"underline").toBool();
        // Set only when present, so that the struct's black survives a missing key.
        if (o.contains(u"color"))
            obj.color = QColor::fromString(o.value(u"color").toString());
        obj.align = alignment(o.value(u"align").toString(), o.value(u"valign").toString());
        obj.wrap = o.value(u"wrap").toBool();
        obj.autoSize = o.value(u"autoSize").toBool();
        obj.lineWidth = value(o, "lineWidth").toDouble(obj.lineWidth);
        if (o.contains(u"highlight")) {
            const QJsonObject h = o.value(u"highlight").toObject();
            obj.highlight = Highlight{h.value(u"field").toString(), h.value(u"equals").toString(),
                                      QColor::fromString(h.value(u"color").toString("red"))};
        }
        if (type == u"text") {
            obj.kind = ObjectKind::Text;
        } else if (type == u"line") {
            obj.kind = ObjectKind::Line;
            // Replaces the rect read above. The end points are kept in their order, so a line from
            // 50, 10 to 10, 10 has a width of -40; normalizing the rect could change the line's
            // direction.
            obj.rect = QRectF(point(o.value(u"from")), point(o.value(u"to")));
        } else if (type == u"frame") {
            obj.kind = ObjectKind::Frame;
        } else if (type == u"picture") {
            obj.kind = ObjectKind::Picture;
            // a fixed picture from "source", or each record's file named by "field"
            if (obj.field.isEmpty())
                obj.picture = picture(o.value(u"source").toString());
        } else if (type == u"barcode") {
            obj.kind = ObjectKind::Barcode;
            const QString sym = o.value(u"symbology").toString(QStringLiteral("code128a"));
            if (sym == u"code128a")
                obj.symbology = Symbology::Code128A;
            else if (sym == u"code39")
                obj.symbology = Symbology::Code39;
            else
                fail(QStringLiteral("unknown symbology %1").arg(sym));
            obj.humanReadable = o.value(u"humanReadable").toBool();
            obj.textFont = o.value(u"textFont").toString(obj.textFont);
            obj.textSize = o.value(u"textSize").toDouble(obj.textSize);
        } else {
            // Also catches a misspelt type; a missing one has already become "text".
            fail(QStringLiteral("unknown object type %1").arg(type));
        }
        return obj;
    }

    // A missing value reads as an empty object and gives a visible band of height 0 without
    // objects. Objects keep their order from the file.
    Band band(const QJsonValue &v)
    {
        const QJsonObject o = v.toObject();
        Band b;
        b.name = o.value(u"name").toString();
        b.height = o.value(u"height").toDouble();
        b.visible = o.value(u"visible").toBool(true);
        b.startNewPage = o.value(u"startNewPage").toBool();
        for (const QJsonValue &ov : o.value(u"objects").toArray())
            b.objects.push_back(object(ov.toObject()));
        return b;
    }

    // Calls itself for the details, to any depth. A detail does not inherit its parent's dataset:
    // without a "dataset" of its own it gets the struct's "ds1".
    DataSection section(const QJsonObject &o)
    {
        DataSection s;
        s.dataset = o.value(u"dataset").toString(s.dataset);
        for (const QJsonValue &gv : o.value(u"groups").toArray()) {
            const QJsonObject g = gv.toObject();
            Group group;
            group.condition = g.value(u"condition").toString();
            group.startNewPage = g.value(u"startNewPage").toBool();
            group.reprint = g.value(u"reprint").toBool();
            group.header = band(g.value(u"header"));
            // A group without a footer gets a hidden one, whereas a missing header stays visible
            // but empty, with height 0.
            group.footer = g.contains(u"footer") ? band(g.value(u"footer")) : Band{};
            if (!g.contains(u"footer"))
                group.footer.visible = false;
            // The condition is what separates one group from the next, so a group without it makes
            // the whole template fail.
            if (group.condition.isEmpty())
                fail(QStringLiteral("a group without a condition"));
            s.groups.push_back(std::move(group));
        }
        s.band = band(o.value(u"band"));
        for (const QJsonValue &dv : o.value(u"details").toArray())
            s.details.push_back(section(dv.toObject()));
        return s;
    }

    PageSetup page(const QJsonObject &o)
    {
        PageSetup p;
        // A missing paper keeps the struct's 210 x 297, and "A4" in any case does the same; other
        // names are an error. An array gives width and height in mm, in portrait sense even for a
        // landscape page.
        const QJsonValue paper = o.value(u"paper");
        if (paper.isString()) {
            if (paper.toString().compare(u"A4", Qt::CaseInsensitive) != 0)
                fail(QStringLiteral("unknown paper %1").arg(paper.toString()));
        } else if (paper.isArray()) {
            p.paper = QSizeF(paper.toArray().at(0).toDouble(), paper.toArray().at(1).toDouble());
        }
        // Catches short arrays too: [100] has no second element, so its height is 0.
        if (p.paper.width() <= 0 || p.paper.height() <= 0)
            fail(QStringLiteral("paper without a size"));
        p.orientation = o.value(u"orientation").toString() == u"landscape"
                            ? QPageLayout::Landscape
                            : QPageLayout::Portrait;
        const QJsonArray m = o.value(u"margins").toArray();
        // In the order left, top, right, bottom; missing ones are 0.
        p.margins = QMarginsF(m.at(0).toDouble(), m.at(1).toDouble(), m.at(2).toDouble(),
                              m.at(3).toDouble());
        // Zero and negative counts become 1, so users of the setup find at least one column.
        p.columns = qMax(1, o.value(u"columns").toInt(1));
        p.columnWidth = o.value(u"columnWidth").toDouble();
        p.absolute = o.value(u"layout").toString() == u"absolute";
        p.offsetUnit = o.value(u"offsetUnit").toDouble(p.offsetUnit);
        return p;
    }
};

} // namespace

std::optional<Template> parseTemplate(const QByteArray &json, const QString &baseDir,
                                      QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (!doc.isObject()) {
        if (error)
            *error = parseError.errorString();
        return std::nullopt;
    }
    const QJsonObject root = doc.object();
    Reader r{baseDir, root.value(u"defaults").toObject(), {}};
    Template t;
    t.name = root.value(u"name").toString();
    // The name must be read first, as it stands in for a missing title.
    t.title = root.value(u"title").toString(t.name);
    t.page = r.page(root.value(u"page").toObject());
    // The page bands stay unset when their key is absent, which differs from a band that is
    // present but empty.
    if (root.contains(u"pageHeader"))
        t.pageHeader = r.band(root.value(u"pageHeader"));
    if (root.contains(u"pageFooter"))
        t.pageFooter = r.band(root.value(u"pageFooter"));
    t.data = r.section(root.value(u"data").toObject());
    // Checked only after the last part has been read, since each of the calls above may have
    // recorded an error.
    if (!r.error.isEmpty()) {
        if (error)
            *error = r.error;
        return std::nullopt;
    }
    return t;
}

std::optional<Template> loadTemplate(const QString &path, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, f.errorString());
        return std::nullopt;
    }
    // The absolute folder of the file becomes the base for its relative picture names.
    return parseTemplate(f.readAll(), QFileInfo(path).absolutePath(), error);
}

} // namespace Report
