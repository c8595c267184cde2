#pragma once
// TAsPickList: a pick list of after-service codes shown as "code) name"; the
// code of an entry is the text before its first ")". The first entry is
// empty (nothing chosen).
#include <QComboBox>
#include <QStringList>

namespace Net {
class TRequest;
}

class TAsPickList : public QComboBox {
    Q_OBJECT
public:
    explicit TAsPickList(QWidget *parent = nullptr);

    // Fills the list with the customer's AS04 codes of `kind`, by code;
    // throws when the statement cannot run.
    void FillKind(Net::TRequest *db, const QString &customer, const QString &kind);
    // Fills the list with fixed entries (texts as shown).
    void FillTexts(const QStringList &texts);
    // The code of the chosen entry ("" for none).
    QString Code() const;
    // Chooses the entry of `code`; a code the list lacks is added, so a
    // stored value is never lost by showing it.
    void SetCode(const QString &code);
    // The text before the first ")" (the whole text when it has none).
    static QString CodeOf(const QString &entry);
};
