/*
 * Shows a caller's numbers in a two-column grid and writes the grid's current contents to a CSV
 * file. The constructor fills the grid once; after that saving reads the grid, not m_numbers, so
 * the user's edits reach the file. SaveFile asks for the path, passes it to WriteCsv and reports
 * the outcome. The two derived forms only supply the form name, window caption, field and column
 * heading.
 */
#include "screens/scans/unmatchedlist.h"

#include "core/dialogs/automation.h"
#include "core/dialogs/filedialogs.h"
#include "core/dialogs/msgdialog.h"
#include "platform/grid/view.h"
#include "platform/sheet/writer.h"
#include "screens/masters/mastersupport.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

TUnmatchedList::TUnmatchedList(QWidget *owner, const Options &options, const QStringList &numbers)
    : TSuperForm(owner), m_options(options), m_numbers(numbers)
{
    setObjectName(options.FormName);
    setWindowTitle(options.Caption);
    SetTag(1);
    resize(320, 420);
    auto *page = new QVBoxLayout(this);
    cxGrid1 = Named(new Grid::View(this), "cxGrid1", {});
    Grid::Column number;
    number.name = QStringLiteral("COLCNT");
    number.caption = QStringLiteral("행번");
    number.width = 40;
    number.kind = Grid::Kind::Integer;
    number.format = QStringLiteral("#,#");
    number.cellAlignment = Qt::AlignRight | Qt::AlignVCenter;
    cxGrid1->addColumn(number);
    Grid::Column text;
    text.name = options.Field;
    text.caption = options.FieldCaption;
    text.width = 150;
    text.editable = true;
    cxGrid1->addColumn(text);
    Grid::Model *m = cxGrid1->model();
    m->beginUpdate();
    // The records must exist before setNumber and setText can address them by row. Columns count
    // from 0 in the order added, so 0 is the row number and 1 the text.
    m->appendRecords(int(numbers.size()));
    for (int r = 0; r < numbers.size(); ++r) {
        m->setNumber(r, 0, r + 1);
        m->setText(r, 1, numbers[r]);
    }
    m->endUpdate();
    page->addWidget(cxGrid1, 1);
    auto *bar = new QHBoxLayout;
    bar->addStretch();
    Button1 = NamedButton(this, "Button1", QStringLiteral("파일저장"));
    Button2 = NamedButton(this, "Button2", QStringLiteral("닫 기"));
    bar->addWidget(Button1);
    bar->addWidget(Button2);
    page->addLayout(bar);
    connect(Button1, &QPushButton::clicked, this, &TUnmatchedList::SaveFile);
    connect(Button2, &QPushButton::clicked, this, &QWidget::close);
}

// The path is changed in place, so the caller goes on with the name really written: "list" becomes
// "list.csv", while "LIST.CSV" stays as it is.
bool TUnmatchedList::WriteCsv(QString &path, QString *error) const
{
    if (!path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        path += QStringLiteral(".csv");
    // The grid's texts, as the user may have edited them.
    const Grid::Model *m = cxGrid1->model();
    QList<QStringList> rows{{QStringLiteral("행번"), m_options.FieldCaption}};
    // The row number is counted afresh from the position, not read from the first column: record 0
    // is written as 1.
    for (int r = 0; r < m->recordCount(); ++r)
        rows << QStringList{QString::number(r + 1), m->text(r, 1)};
    return Sheet::writeTextTable(rows, path, Sheet::csvOptions(), error);
}

void TUnmatchedList::SaveFile()
{
    QString path = SaveFileDialog(this, QStringLiteral("Save Excel File"),
                                  QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                                  QStringLiteral("Excel Files (*.CSV)|*.csv"));
    // An empty path is a cancelled dialog and ends without a message.
    if (path.isEmpty())
        return;
    QString why;
    if (!WriteCsv(path, &why)) {
        ShowMsgDialog(QStringLiteral("파일을 저장하지 못했습니다.\n") + why, mtError, mbOK, this, windowTitle());
        return;
    }
    if (!DialogAutomation::answering())
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    ShowMsgDialog(QStringLiteral("완료 되었습니다. "), mtInformation, mbOK, this, windowTitle());
}

TfLB5100W::TfLB5100W(QWidget *owner, const QStringList &numbers)
    : TUnmatchedList(owner,
                     {QStringLiteral("fLB5100W"), QStringLiteral("미등록 출고번호-[LB5100W]"), QStringLiteral("CHLSNO"),
                      QStringLiteral("출고번호")},
                     numbers)
{
}

TfLB5200W::TfLB5200W(QWidget *owner, const QStringList &numbers)
    : TUnmatchedList(owner,
                     {QStringLiteral("fLB5200W"), QStringLiteral("미등록 주문번호-[LB5200W]"), QStringLiteral("ORDCDE"),
                      QStringLiteral("주문번호")},
                     numbers)
{
}
