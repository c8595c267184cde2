/*
 * Builds one consultation line from the note, the signed-in session and a timestamp, then leaves
 * numbering and inserting to Writer::Append.
 */
#include "core/data/changenote.h"

#include "core/data/consultline.h"
#include "core/data/session.h"
#include "platform/net/dataset.h"
#include "platform/net/request.h"

namespace ConsultLine {

int WriteChangeNote(Net::TRequest *db, const ChangeNote &note)
{
    QString now = note.ServerTime;
    if (now.isEmpty()) {
        const Net::DataSet ds = db->Open(QStringLiteral("SELECT DATE_FORMAT(NOW(), '%Y%m%d %H%i')"));
        now = ds.rowCount() ? ds.text(0, 0) : QString();
    }
    Line line;
    line.BaCode = note.BaCode;
    line.OrdCde = note.OrdCde;
    line.SabUnn = Session.CompanyCode;
    line.Sabun2 = Session.UserId;
    line.KorNme = Session.UserName;
    // Cuts by fixed positions: "20260301 0930" gives the date 20260301 and the time 09:30,
    // skipping the blank at index 8.
    line.CssDat = now.left(8);
    line.CssTim = now.mid(9, 2) + QLatin1Char(':') + now.mid(11, 2);
    line.ResRmk = note.Remark;
    line.CssGbn = QStringLiteral("2");
    line.CssCde = QString::fromLatin1(ChangeNoteType);
    line.BaeGbn = note.BaeGbn;
    line.TypChk = note.TypChk;
    return Writer(db).Append(line);
}

} // namespace ConsultLine
