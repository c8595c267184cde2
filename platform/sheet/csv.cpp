// Comma-separated and tab-separated text: the writer of the text exports and
// a reader of comma-separated files (every value a text cell).
#include "platform/sheet/celltext.h"
#include "platform/files/atomicfile.h"
#include "platform/sheet/internal.h"
#include "platform/text/codepage.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace Sheet {

// Takes the defaults declared with TextOptions, so changing one of them changes this output as
// well.
TextOptions csvOptions()
{
    return TextOptions{};
}

TextOptions tsvOptions()
{
    // With a separator after every field, a row of a and b becomes a, tab, b, tab and the line
    // break.
    TextOptions o;
    o.separator = QLatin1Char('\t');
    o.quoteAll = false;
    o.trailingSeparator = true;
    return o;
}

namespace {

QByteArray encodeLines(const QList<QStringList> &rows, const TextOptions &o)
{
    QString out;
    for (const QStringList &row : rows) {
        for (int i = 0; i < row.size(); ++i) {
            // The separator goes either between the fields or behind each one, never both.
            if (i > 0 && !o.trailingSeparator)
                out += o.separator;
            QString value = row[i];
            if (o.quoteAll) {
                // Inner quotes are doubled, so say "hi" becomes "say ""hi""", which CsvReader
                // turns back into the same value.
                value.replace(QLatin1Char('"'), QLatin1String("\"\""));
                out += QLatin1Char('"') + value + QLatin1Char('"');
            } else {
                out += value;
            }
            if (o.trailingSeparator)
                out += o.separator;
        }
        out += QLatin1String("\r\n");
    }
    QByteArray bytes = o.byteOrderMark ? QByteArrayLiteral("\xEF\xBB\xBF") : QByteArray();
    return bytes + out.toUtf8();
}

class TextWriter final : public Writer {
public:
    explicit TextWriter(const TextOptions &o) : m_options(o) {}
    bool write(const Workbook &book, const QString &path, QString *error) override
    {
        QList<QStringList> rows;
        if (const Worksheet *sheet = book.activeSheet()) {
            // Reading starts at row 1 and column 1 and every row runs to lastColumn(), so blank
            // cells keep their place as empty fields. Without an active sheet the table stays
            // empty and is still written.
            const int last = sheet->lastRow();
            const int cols = sheet->lastColumn();
            for (int r = 1; r <= last; ++r) {
                QStringList row;
                for (int c = 1; c <= cols; ++c)
                    row << cellText(book, *sheet, r, c, TextRule::Value);
                rows << row;
            }
        }
        return writeTextTable(rows, path, m_options, error);
    }

private:
    TextOptions m_options;
};

// Walks the decoded text once, with the current field in value and its place in row and col. Blank
// fields store no cell but still move the column, so a,,b fills columns 1 and 3. A file that
// cannot be opened is the only failure reported.
class CsvReader final : public Reader {
public:
    bool read(const QString &path, Workbook &book, QString *error) override
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            if (error)
                *error = f.errorString();
            return false;
        }
        QByteArray bytes = f.readAll();
        if (bytes.startsWith("\xEF\xBB\xBF"))
            bytes.remove(0, 3);
        QStringDecoder utf8(QStringDecoder::Utf8);
        // The conversion to QString is what runs the decoder, so it must come before hasError();
        // with auto nothing would be decoded yet.
        QString text = utf8.decode(bytes);
        if (utf8.hasError()) {
            // Files saved by older programs come in the Korean code page.
            text = CodePage::fromLegacy(bytes);
        }
        // Only the last suffix is dropped: list.2.csv gives the sheet name list.2.
        Worksheet &sheet = book.addSheet(QFileInfo(path).completeBaseName());
        int row = 1, col = 1;
        QString value;
        bool quoted = false;
        const auto flush = [&] {
            if (!value.isEmpty())
                sheet.setText(row, col, value);
            value.clear();
        };
        for (int i = 0; i < text.size(); ++i) {
            const QChar ch = text[i];
            // Inside quotes commas and line breaks are plain text. A doubled quote adds one quote
            // to the value, and a single one ends the quoted part.
            if (quoted) {
                if (ch == QLatin1Char('"')) {
                    if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                        value += ch;
                        ++i;
                    } else {
                        quoted = false;
                    }
                } else {
                    value += ch;
                }
                continue;
            }
            if (ch == QLatin1Char('"')) {
                quoted = true;
            } else if (ch == QLatin1Char(',')) {
                flush();
                ++col;
            } else if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) {
                // CR LF counts as one break; taken as two, it would leave a blank row after each
                // line.
                if (ch == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                    ++i;
                flush();
                ++row;
                col = 1;
            } else {
                value += ch;
            }
        }
        // Stores the last field of a text without a final line break; after such a break value is
        // empty and nothing is stored.
        flush();
        return true;
    }
};

}  // namespace

bool writeTextTable(const QList<QStringList> &rows, const QString &path, const TextOptions &options,
                    QString *error)
{
    return Files::writeAtomically(path, encodeLines(rows, options), error);
}

std::unique_ptr<Writer> makeTextWriter(const TextOptions &options)
{
    return std::make_unique<TextWriter>(options);
}

namespace Internal {
std::unique_ptr<Reader> makeCsvReader()
{
    return std::make_unique<CsvReader>();
}
}  // namespace Internal

}  // namespace Sheet
