#pragma once
// The batch dialogs over a screen of shipment lines (the zone allocation, the
// shipment confirmation, the contractor allocation): one chosen code applied
// to every checked row of the host's grid that passes its filter. The host
// is reached through TLineBatchHost alone; columns are found by field name.
#include "screens/dispatch/batchdialog.h"

#include <QPointer>

#include <functional>

namespace Grid {
class View;
}

// What a host offers its batch dialogs.
class TLineBatchHost {
public:
    virtual ~TLineBatchHost() = default;
    virtual Grid::View *BatchGrid() const = 0;
    // The view radio: 1 is the confirmed view.
    virtual int BatchView() const = 0;
    // The code of the host's search area (the company whose lines are listed).
    virtual QString BatchCompany() const = 0;
    // Whether the host found own carrier (L005) or maker (L006) rows.
    virtual bool BatchOwnCarriers() const { return false; }
    virtual bool BatchOwnMakers() const { return false; }
    // Whether a driver assigned in the unconfirmed view unchecks its row.
    virtual bool BatchUncheckAfterDriver() const { return false; }
    // The host's confirmation of its checked rows; false after a refusal or
    // a failure it has shown.
    virtual bool BatchConfirm() { return true; }
    // The dialog closed with OK: repaint, and search again after a write.
    virtual void BatchDone(bool wroteDatabase) = 0;
};

class TLineBatchDialog : public TBatchDialog {
    Q_OBJECT
public:
    void Register() override;

protected:
    TLineBatchDialog(TLineBatchHost *host, QWidget *owner, const char *formName, const QString &caption,
                     const QString &title, const char *codeField, const QString &codeCaption);
    void showEvent(QShowEvent *e) override;
    // The code edit with its lookup; each dialog adds it when it is made.
    void AddLookupEdit();

    // The lookup of the code edit, set when the dialog is shown.
    virtual TLookupSql Lookup() = 0;
    // Before the first record (the chosen code's extra facts).
    virtual void Prepare(const QString &code) { Q_UNUSED(code) }
    // One checked record: its cells, and in the confirmed view its statement.
    virtual void Apply(int record, const QString &code, const QString &name, bool confirmedView) = 0;
    // After the last record; false when the run is not to close the dialog.
    virtual bool Finish(bool confirmedView) { Q_UNUSED(confirmedView) return true; }
    // The driver and carrier dialogs' end: in the confirmed view the host's
    // confirmation, then "완료 되었습니다.".
    bool ConfirmOnHost(bool confirmedView);
    // Whether the run wrote to the database in the confirmed view.
    virtual bool WritesInConfirmedView() const { return false; }

    // Host cells by field name; a missing column fails the run.
    int Column(const char *field) const;
    QString Cell(int record, const char *field) const;
    void SetCell(int record, const char *field, const QString &text);
    void Uncheck(int record);
    // "택배" for a carrier among the companies whose I101.BAEGBN is "1", else "설치".
    void ReadParcelCarriers();
    QString WayOf(const QString &carrier) const;
    // The lists of the code edit: the host's own rows when it has any, else
    // the companies of the kinds.
    TLookupSql CarrierLookup(bool own) const;
    TLookupSql MakerLookup(bool own) const;
    // The maker dialogs' record: cells, uncheck, and in the confirmed view L222.
    void ApplyMaker(int record, const QString &code, const QString &name, bool confirmedView);

    TLineBatchHost *m_host;
    QPointer<QWidget> m_hostWidget;

private:
    const char *m_codeField;
    QString m_codeCaption;
    QStringList m_parcelCarriers;
};
