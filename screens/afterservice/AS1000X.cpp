/*
 * Looks up an address on a search server and lets the user pick and complete one of the hits.
 * Enter in the search field runs Search, which waits for the answer and passes it to ShowReply to
 * fill the grid. A double-click on a row runs Pick, which moves its values to the detail tab.
 * Enter in the detail field or the button there closes the dialog with mrOk, and the three getters
 * then read the fields.
 */
#include "screens/afterservice/AS1000X.h"

#include "core/dialogs/msgdialog.h"
#include "core/shell/screenregistry.h"
#include "core/util/text.h"
#include "platform/grid/view.h"
#include "screens/masters/mastersupport.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

TALVORIN_REGISTER_SCREEN(TfAS1000X);

namespace {

// Limits the time without any transferred bytes, not the whole request. When it runs out the reply
// is aborted and finishes with an error, which also ends the wait in Search.
constexpr int kTimeoutMs = 10000;

} // namespace

namespace AsAddress {

// Each word is encoded by itself and the words are joined with "+": "a&b 25" becomes
// "/test2.asp?keyword=a%26b+25". A "+" typed by the user turns into "%2B" and so stays distinct
// from a space.
QByteArray RequestPath(const QString &text)
{
    QByteArrayList parts;
    for (const QString &part : text.trimmed().split(QLatin1Char(' ')))
        parts << QUrl::toPercentEncoding(part);
    return QByteArrayLiteral("/test2.asp?keyword=") + parts.join('+');
}

} // namespace AsAddress

TfAS1000X::TfAS1000X(QWidget *owner) : TSuperForm(owner)
{
    setObjectName(QStringLiteral("fAS1000X"));
    setWindowTitle(QStringLiteral("우편번호검색-[AS1000X]"));
    SetTag(1);
    resize(600, 450);
    auto *page = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    CUSTZP_MR = NamedLineEdit(this, "CUSTZP_MR", QStringLiteral("우편번호"));
    CUSTZP_MR->setReadOnly(true);
    CUSTZP_MR->setFixedWidth(80);
    JUUSOO_SA = NamedLineEdit(this, "JUUSOO_SA", QStringLiteral("주소검색"));
    top->addWidget(CUSTZP_MR);
    top->addWidget(JUUSOO_SA, 1);
    page->addLayout(top);
    lblHint = NamedLabel(this, "lblHint", QStringLiteral("예시 : 도로명(반포대로 58), 건물명(독립기념관), 지번(삼성동 25)"));
    page->addWidget(lblHint);

    page1 = Named(new QTabWidget(this), "page1", {});
    grdList = Named(new Grid::View, "cxGrid2TableView1", QStringLiteral("주소목록"));
    grdList->addColumn({.name = "COLCNT", .caption = "행번", .width = 40, .kind = Grid::Kind::Integer, .format = "#,#",
                        .cellAlignment = Qt::AlignCenter});
    grdList->addColumn({.name = "ADDRES", .caption = "주 소 ", .width = 400});
    grdList->addColumn({.name = "ZIPCDE", .caption = "우편번호", .width = 70});
    // Hidden, but needed: Pick takes the building name for the detail field from this column.
    grdList->addColumn({.name = "bdNm", .caption = "건물명", .width = 50, .visible = false});
    grdList->setRowHeight(36);
    page1->addTab(grdList, QStringLiteral("목록"));
    auto *detail = new QWidget;
    auto *d = new QVBoxLayout(detail);
    CUSTAD_MR = NamedLineEdit(detail, "CUSTAD_MR", QStringLiteral("도로명 주소"));
    CUSTA2_MR = NamedLineEdit(detail, "CUSTA2_MR", QStringLiteral("상세주소 입력"));
    lbl_etcadd = NamedLabel(detail, "lbl_etcadd", {});
    // Texts of the reply are shown as they are, never as markup.
    for (QLabel *l : {lblHint, lbl_etcadd})
        l->setTextFormat(Qt::PlainText);
    btnTake = NamedButton(detail, "btnTake", QStringLiteral("주소 입력"));
    d->addWidget(NamedLabel(detail, "", QStringLiteral("도로명 주소")));
    d->addWidget(CUSTAD_MR);
    d->addWidget(lbl_etcadd);
    d->addWidget(NamedLabel(detail, "", QStringLiteral("상세주소 입력")));
    d->addWidget(CUSTA2_MR);
    d->addWidget(btnTake);
    d->addStretch(1);
    page1->addTab(detail, QStringLiteral("상세"));
    page->addWidget(page1, 1);

    JUUSOO_SA->installEventFilter(this);
    connect(JUUSOO_SA, &QLineEdit::returnPressed, this, [this] {
        if (!JUUSOO_SA->text().trimmed().isEmpty())
            Search();
    });
    connect(grdList, &Grid::View::cellDoubleClicked, this, [this](int record, int) { Pick(record); });
    connect(CUSTA2_MR, &QLineEdit::returnPressed, this, [this] { SetModalResult(mrOk); });
    connect(btnTake, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
}

// Empty until Pick has filled it, and not open to typing. The two address fields can still be
// edited after Pick, and their getters answer the edited text.
QString TfAS1000X::PostalCode() const { return CUSTZP_MR->text(); }
QString TfAS1000X::RoadAddress() const { return CUSTAD_MR->text(); }
QString TfAS1000X::DetailAddress() const { return CUSTA2_MR->text(); }

void TfAS1000X::Say(const QString &text) { ShowMsgDialog(text, mtWarning, mbOK, this, windowTitle()); }

bool TfAS1000X::eventFilter(QObject *watched, QEvent *e)
{
    // Any key in the search text shows the list first.
    if (watched == JUUSOO_SA && e->type() == QEvent::KeyPress)
        page1->setCurrentIndex(0);
    // The key is not consumed here. Enter passes this way before returnPressed is emitted, so the
    // list tab is already in front when Search fills it.
    return TSuperForm::eventFilter(watched, e);
}

void TfAS1000X::Search()
{
    const QString server = Settings::read(AsAddress::kSearchServer);
    QNetworkRequest request(QUrl(server + QString::fromLatin1(AsAddress::RequestPath(JUUSOO_SA->text()))));
    // The page reads its parameters by this header.
    request.setRawHeader("Content-Type", "application/x-www-form-urlencoded;charset=euc-kr");
    request.setTransferTimeout(kTimeoutMs);
    QNetworkAccessManager http;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QNetworkReply *reply = http.get(request);
    // The local loop makes the request synchronous for the caller. Leaving out user input keeps a
    // second Enter from starting another search inside this one.
    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    QGuiApplication::restoreOverrideCursor();
    const bool failed = reply->error() != QNetworkReply::NoError;
    const QByteArray body = reply->readAll();
    // The body has to be read before this. The reply is a child of the local manager and does not
    // outlive this method.
    reply->deleteLater();
    if (failed) {
        Say(QStringLiteral("ERROR"));
        return;
    }
    ShowReply(body);
}

bool TfAS1000X::ShowReply(const QByteArray &reply)
{
    const QString text = QString::fromUtf8(reply);
    // The status is the first member's value, read as the page writes it.
    const qsizetype open = text.indexOf(QLatin1Char('{'));
    // In {"msg":"정상","result":[]} the text after "{" is cut at the first comma and then at the
    // colon, leaving "정상" with its quotes, which the comparison below expects. A comma or colon
    // inside the status would end it early.
    const QStringList first = open < 0 ? QStringList()
                                       : text.mid(open + 1).split(QLatin1Char(',')).value(0).split(QLatin1Char(':'));
    if (first.size() < 2) {
        Say(QStringLiteral("ERROR"));
        return false;
    }
    const QString status = first[1].trimmed();
    if (status.toUpper() != QStringLiteral("\"정상\"")) {
        QString shown = status;
        if (shown.size() >= 2 && shown.startsWith(QLatin1Char('"')) && shown.endsWith(QLatin1Char('"')))
            shown = shown.mid(1, shown.size() - 2);
        Say(shown);
        return false;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(reply, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        Say(QStringLiteral("json 타입변환 오류"));
        return false;
    }
    // A missing "result" gives an empty array, which empties the grid and still counts as success.
    // The failures above return before the grid is touched, so the former list stays.
    const QJsonArray result = doc.object().value(QStringLiteral("result")).toArray();
    Grid::Model *m = grdList->model();
    m->beginUpdate();
    m->clear();
    m->setRecordCount(int(result.size()));
    for (int r = 0; r < result.size(); ++r) {
        const QJsonObject row = result[r].toObject();
        auto value = [&](const char *name) { return row.value(QString::fromLatin1(name)).toString().trimmed(); };
        m->setValue(r, grdList->ColIndexByName(u"COLCNT"), r + 1);
        // The "\r" is a contract with Pick, which takes the text before it as the road address.
        m->setText(r, grdList->ColIndexByName(u"ADDRES"), value("rAddr") + QLatin1Char('\r') + value("jAddr"));
        m->setText(r, grdList->ColIndexByName(u"ZIPCDE"), value("zipcde"));
        m->setText(r, grdList->ColIndexByName(u"bdNm"), value("bdNm"));
    }
    m->endUpdate();
    return true;
}

void TfAS1000X::Pick(int record)
{
    Grid::Model *m = grdList->model();
    if (record < 0 || record >= m->recordCount())
        return;
    // The tab is switched first so that the detail field is visible when it takes the focus at the
    // end.
    page1->setCurrentIndex(1);
    lbl_etcadd->clear();
    CUSTZP_MR->setText(m->text(record, grdList->ColIndexByName(u"ZIPCDE")));
    const QString road = m->text(record, grdList->ColIndexByName(u"ADDRES")).section(QLatin1Char('\r'), 0, 0);
    // One bracketed part (the district) goes beside the address.
    const qsizetype brackets = road.count(QLatin1Char('(')) + road.count(QLatin1Char('['));
    const qsizetype open = road.indexOf(QLatin1Char('('));
    const qsizetype close = open < 0 ? -1 : road.indexOf(QLatin1Char(')'), open);
    // "반포대로 58 (서초동)" has one opening bracket, at index 8, and its partner at 12, so the label
    // shows the five characters "(서초동)". With two or more opening brackets of either kind the
    // label stays empty.
    if (brackets < 2 && open >= 0 && close > open)
        lbl_etcadd->setText(road.mid(open, close - open + 1));
    CUSTAD_MR->setText(StripBracketPart(road).trimmed());
    // Replaces any detail typed for an earlier pick; the building name is only a start that the
    // user can extend.
    CUSTA2_MR->setText(m->text(record, grdList->ColIndexByName(u"bdNm")));
    CUSTA2_MR->setFocus();
}
