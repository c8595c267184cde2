#include "screens/intake/uploadlayout.h"

#include "platform/net/dataset.h"
#include "platform/net/request.h"

namespace Upload {

const LayoutField *UploadLayout::field(const QString &target) const
{
    for (const LayoutField &f : sheet.fields)
        if (f.target == target)
            return &f;
    return nullptr;
}

UploadLayout ReadUploadLayout(Net::TRequest *db, const QString &company, int layout)
{
    UploadLayout out;
    const Net::DataSet head = db->Open(
        QStringLiteral("SELECT B117.PGAROO, B117.FRTOUT, IFNULL(J104.CDENME, '') AS MALL FROM B117 "
                       "LEFT OUTER JOIN J104 ON J104.JOBCDE = 'B-002' AND J104.CDEKEY = B117.SHPCDE "
                       "AND B117.SHPCDE <> '' WHERE B117.DEVCDE = ? AND B117.DEVSLN = ?"),
        {company, layout});
    if (head.rowCount() == 0)
        return out;
    out.found = true;
    out.sheet.itemList = head.text(0, 0) == QLatin1String("Y");
    out.sheet.titleRows = head.text(0, 1) == QLatin1String("N");
    out.mallName = head.text(0, 2).isEmpty() ? QString::fromUtf8(kUserDefinedMall) : head.text(0, 2);

    const Net::DataSet titles = db->Open(QStringLiteral("SELECT OPTCDE, OPTNME FROM B005 WHERE CUSCDE = ?"), {company});
    QHash<QString, QString> titleOf;
    for (int r = 0; r < titles.rowCount(); ++r)
        if (!titles.text(r, 1).isEmpty())
            titleOf.insert(titles.text(r, 0), titles.text(r, 1));

    const Net::DataSet fields = db->Open(
        QStringLiteral("SELECT J104.CDEKEY, J104.CDENME, J104.REMARK, B118.EXLCDE, B118.EXLNME, B118.DELCDE "
                       "FROM B118 JOIN J104 ON J104.JOBCDE = 'B-031' AND J104.CDEKEY = B118.MATCDE "
                       "WHERE B118.DEVCDE = ? AND B118.DEVSLN = ? AND B118.EXLCDE <> '' ORDER BY J104.SUNSER"),
        {company, layout});
    for (int r = 0; r < fields.rowCount(); ++r) {
        const QString target = fields.text(r, 2);
        if (target.isEmpty())
            continue;
        out.sheet.fields.append({fields.text(r, 0), target, fields.text(r, 3).trimmed().toUpper(), fields.text(r, 4)});
        out.captions.append(titleOf.value(target, fields.text(r, 1)));
        out.removals.insert(target, fields.text(r, 5));
    }

    const Net::DataSet sample = db->Open(
        QStringLiteral("SELECT EXLNME FROM B119 WHERE DEVCDE = ? AND DEVSLN = ? ORDER BY EXLSER"), {company, layout});
    for (int r = 0; r < sample.rowCount(); ++r)
        out.sheet.sampleNames.append(sample.text(r, 0));
    return out;
}

} // namespace Upload
