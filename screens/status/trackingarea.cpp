/*
 * Builds a grid of read-only edits from a table of fields and fills it from the first row of a
 * result. The object name ties the two steps together: BuildRecordArea names each edit after its
 * column, and LoadRecordArea and SetAreaText find the edit again by that name. An area must
 * therefore be built before it is loaded, with the column names the query returns.
 */
#include "screens/status/trackingarea.h"

#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdnumedit.h"
#include "core/framework/qdpanel.h"
#include "platform/net/dataset.h"
#include "screens/masters/mastersupport.h"

#include <QGridLayout>
#include <QLabel>

#include <string>

namespace StatusBoard {

void BuildRecordArea(TqdPanel *area, const std::vector<std::vector<AreaField>> &rows,
                     const std::vector<const char *> &hidden)
{
    auto *grid = new QGridLayout(area);
    int r = 0;
    for (const auto &row : rows) {
        int c = 0;
        for (const AreaField &f : row) {
            const QString caption = QString::fromUtf16(f.caption);
            const QString field = QString::fromLatin1(f.column);
            // The suffix "_LB" keeps the label's name apart from the edit's, which is looked up by
            // the bare column name. Without a caption the label's cell stays empty and the edit
            // still goes to column c + 1, in line with the rows above.
            if (!caption.isEmpty())
                grid->addWidget(NamedLabel(area, (std::string(f.column) + "_LB").c_str(), caption), r, c);
            QWidget *edit = nullptr;
            if (f.kind == FieldKind::Date) {
                TqdCalEditAttr a;
                a.FieldName = field;
                a.Caption = caption;
                a.DataType = dttText;
                a.Length = 8.0;
                a.Validate = false;
                a.ParentArea = area;
                auto *e = Named(new TqdCalEdit(area), f.column, caption);
                e->Init(&a);
                e->setReadOnly(true);
                edit = e;
            } else if (f.kind == FieldKind::Number) {
                TqdNumEditAttr a;
                a.FieldName = field;
                a.Caption = caption;
                a.SaveKind = 2;
                a.ParentArea = area;
                auto *e = Named(new TqdNumEdit(area), f.column, caption);
                e->SetMax(1e15);
                e->SetDigFormatStyle(4);
                e->SetFormatStr(QStringLiteral("%12.0n"));
                e->Init(&a);
                e->setReadOnly(true);
                edit = e;
            } else {
                auto *e = Named(new TqdEdit(area), f.column, caption);
                InitTextEdit(e, field, caption);
                e->setReadOnly(true);
                edit = e;
            }
            // A row of three fields fills columns 0 to 5, with captions at 0, 2, 4 and edits at 1,
            // 3, 5. A lone edit spans columns 1 to 5 and so ends at the same right edge.
            grid->addWidget(edit, r, c + 1, 1, row.size() == 1 ? 5 : 1);
            c += 2;
        }
        ++r;
    }
    for (const char *column : hidden) {
        auto *e = Named(new TqdEdit(area), column, QString::fromLatin1(column));
        InitTextEdit(e, QString::fromLatin1(column));
        e->hide();
    }
    // r is now one past the last row, so this empty row takes the spare height and the fields stay
    // together at the top.
    grid->setRowStretch(r, 1);
}

void LoadRecordArea(TqdPanel *area, const Net::DataSet &rows)
{
    area->ClearValues();
    if (rows.rowCount() == 0)
        return;
    for (int c = 0; c < rows.columnCount(); ++c) {
        QWidget *edit = area->findChild<QWidget *>(rows.columns().at(c).name);
        if (!edit)
            continue;
        const QString value = rows.isNull(0, c) ? QString() : rows.text(0, c);
        if (auto *date = qobject_cast<TqdCalEdit *>(edit))
            date->SetText(value);
        else if (auto *number = qobject_cast<TqdNumEdit *>(edit))
            number->SetValue(value.toDouble());
        else if (auto *text = qobject_cast<TqdEdit *>(edit))
            text->setText(value);
    }
}

QString FirstText(const Net::DataSet &rows, const char *column)
{
    const int c = rows.columnIndex(QString::fromLatin1(column));
    return rows.rowCount() && c >= 0 && !rows.isNull(0, c) ? rows.text(0, c) : QString();
}

void SetAreaText(TqdPanel *area, const char *column, const QString &text)
{
    if (auto *e = area->findChild<TqdEdit *>(QString::fromLatin1(column)))
        e->setText(text);
}

} // namespace StatusBoard
