// The after-service list screens' navigator and search-area controls.
#include "screens/afterservice/assearcharea.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"
#include "core/framework/superform.h"
#include "platform/net/request.h"
#include "screens/masters/mastersupport.h"

#include <QBoxLayout>
#include <QLabel>

TqdNavigator *AsListNavigator(TSuperForm *form, QBoxLayout *page, TButtonSet visible, const QString &nick1Caption)
{
    auto *ca = Named(new TqdNavigator(form), "CA", {});
    ca->SetDisType(2);
    ca->SetVisibleButtons(visible);
    if (!nick1Caption.isEmpty())
        ca->SetButtonCaption(Nick1B, nick1Caption);
    // Without fKDM the navigator gets a null data source, so it can be built before the connection
    // exists.
    ca->SetDataSource(fKDM ? fKDM->db : nullptr);
    form->SetNavigator(ca);
    page->addWidget(ca);
    return ca;
}

void TAsSearchRow::Label(const QString &text) { m_row->addWidget(NamedLabel(m_area, "", text)); }

TqdCalEdit *TAsSearchRow::DateEdit(const char *name, const char *field, const QString &caption,
                                   const QString &attrCaption)
{
    TqdCalEditAttr a;
    a.FieldName = QString::fromLatin1(field);
    // With no attrCaption the record keeps whatever caption TqdCalEditAttr starts with.
    if (!attrCaption.isEmpty())
        a.Caption = attrCaption;
    a.DataType = dttText;
    a.Length = 8.0;
    a.Validate = false;
    a.TrackChange = false;
    a.ParentArea = m_area;
    auto *e = Named(new TqdCalEdit(m_area), name, caption);
    // Require only remembers a failure, and one failure stays for good. Init still runs for each
    // later control, since it is evaluated before Require looks at the earlier result, so the
    // caller can ask Ok() once after the whole row is laid out.
    Require(e->Init(&a));
    e->setFixedWidth(100);
    m_row->addWidget(e);
    return e;
}

TqdPopEdit *TAsSearchRow::Lookup(const char *codeName, const char *nameName, const QString &caption,
                                 const QString &field, const TLookupSql &sql, const QString &table, TqdEdit **nameEdit)
{
    Label(caption);
    auto *code = Named(new TqdPopEdit(m_area), codeName, caption);
    code->setFixedWidth(80);
    auto *name = Named(new TqdEdit(m_area), nameName, {});
    name->setFixedWidth(120);
    name->setReadOnly(true);
    // The name edit has to exist by now because the lookup record takes it along as the place for
    // the name.
    TqdPopEditAttr a = LookupAttr(field, caption, sql, table, field, name, m_area);
    a.TrackChange = false;
    // The && stops at the first failure: if the code edit cannot be bound, the name edit is not
    // initialised at all.
    Require(code->Init(&a) && InitTextEdit(name, QString::fromLatin1(nameName)));
    m_row->addWidget(code);
    m_row->addWidget(name);
    if (nameEdit)
        *nameEdit = name;
    return code;
}

void TAsTicketFilters::Build(TAsSearchRow &row, bool withState)
{
    DEVCDE_SA = row.Lookup("DEVCDE_SA", "DEVNME_SA", QStringLiteral("대리점"), QStringLiteral("DEVCDE"),
                           TLookupSql(QStringLiteral("select DEVCDE[대리점코드], DEVNME[대리점명] from TALVR_AS_DB.AS05")),
                           QStringLiteral("TALVR_AS_DB.AS05"), &DEVNME_SA);
    BRNDCD_SA = row.Lookup("BRNDCD_SA", "BRNDNM_SA", QStringLiteral("브랜드"), QStringLiteral("BRNDCD"),
                           TLookupSql(QStringLiteral("select CDEKEY[브랜드], CDENME[브랜드명] from TALVR_AS_DB.AS04 "
                                                     "where JOBCDE = 'A-S34' and CUSCDE = :CUSCDE"))
                               .Bind(QStringLiteral("CUSCDE"), Session.AsCustomerCode),
                           QStringLiteral("TALVR_AS_DB.AS04"), &BRNDNM_SA);
    // Leaving here keeps STACDE_SA and STANME_SA null, and Append relies on that null to skip the
    // state condition.
    if (!withState)
        return;
    STACDE_SA = row.Lookup("STACDE_SA", "STANME_SA", QStringLiteral("AS상태"), QStringLiteral("STACDE"),
                           TLookupSql(QStringLiteral("select CDEKEY[상태코드], CDENME[AS상태명] from TALVR_AS_DB.AS04 "
                                                     "where JOBCDE = 'A-S11' and CUSCDE = :CUSCDE"))
                               .Bind(QStringLiteral("CUSCDE"), Session.AsCustomerCode),
                           QStringLiteral("TALVR_AS_DB.AS04"), &STANME_SA);
}

void TAsTicketFilters::Append(QString &where, QVariantList &params) const
{
    // Each condition and its value are added together and in this order, which keeps the question
    // marks in step with the parameters. The caller's statement must know the aliases A and B, and
    // the values of its earlier question marks must already be in params. With only brand "03"
    // filled, where gains " AND B.BRNDCD = ?" and params gains "03".
    const std::pair<const TqdPopEdit *, const char *> optional[] = {
        {DEVCDE_SA, " AND A.YIGCDE = ?"}, {BRNDCD_SA, " AND B.BRNDCD = ?"}, {STACDE_SA, " AND A.STACDE = ?"}};
    for (const auto &[edit, condition] : optional)
        if (edit)
            if (const QString code = edit->text().trimmed(); !code.isEmpty()) {
                where += QLatin1String(condition);
                params << code;
            }
}

void SetMonthToDate(TqdCalEdit *from, TqdCalEdit *to)
{
    // In May 2024 the server's "202405" becomes "20240501". Both dates come from the server's
    // clock, not the workstation's, and fKDM must be set here.
    from->SetText(fKDM->GetServerTime(QStringLiteral("YYYYMM")) + QStringLiteral("01"));
    to->SetText(fKDM->GetServerTime(QStringLiteral("YYYYMMDD")));
}
