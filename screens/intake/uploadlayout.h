#pragma once
// A company's upload layout as the bulk upload reads it: the mapped fields in
// the field list's order with their grid captions (the company's own title,
// else the field's name) and removal words, the sample headings, the flags
// and the layout's mall name. Throws Net::NetError when a statement fails.
#include "screens/intake/uploadsheet.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace Net {
class TRequest;
}

namespace Upload {

struct UploadLayout {
    bool found = false;                 // the B117 row exists
    SheetLayout sheet;
    QStringList captions;               // per field of sheet.fields
    QHash<QString, QString> removals;   // target column -> "$"-separated words
    QString mallName;                   // "사용자정의" when the layout names no mall

    // The field of a target column, nullptr when the layout does not map it.
    const LayoutField *field(const QString &target) const;
};

inline constexpr const char *kUserDefinedMall = "사용자정의";

UploadLayout ReadUploadLayout(Net::TRequest *db, const QString &company, int layout);

} // namespace Upload
