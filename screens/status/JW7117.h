#pragma once
// TfJW7117 "화물정보수정-[JW7117]": the correction of one shipment line focused
// on the status board: receiver, address, phones, goods, quantities, maker,
// the factory-release and scheduled dates, memo and message, amounts, the
// cancellation with its reason and the happy-call mark. It is given the
// board's grid and company, loads the line from the server by its label and
// writes the line, its linked line, the delivery state, the job extras, the
// status history, the settlement owner and one change note; then the board's
// row is read again from the server.
#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TqdCalEdit;
class TqdEdit;
class TqdNumEdit;
class TqdPopEdit;
namespace Grid {
class View;
}

class TfJW7117 : public QDialog {
    Q_OBJECT
public:
    // The six cancel reasons, in the order of their index.
    static const QStringList &CancelReasons();

    TfJW7117(QWidget *owner, Grid::View *board, const QString &boardCompany);

    // Reads the focused row's line into the edits (done on the first show).
    void Load();
    // "등 록": checks, writes, refreshes the board row and closes; false when
    // a check refused or a statement failed (the dialog stays open).
    bool Save();

    // "삭  제": the order's lines to the same telephone when the line is
    // still "주문접수" and the board's company may delete it; the dialog
    // closes after Yes, also when nothing was deleted.
    void DeleteClick();
    // Whether the board's company may delete the line of the label.
    bool CanDeleteShipment(const QString &label);
    // Told the labels deleted, so the board takes their records out.
    std::function<void(const QStringList &)> LinesDeleted;

    // "추가생성": the add-boxes dialog on this line (modal); tests replace it.
    std::function<void(TfJW7117 &)> OpenAddBoxes;

    TqdNumEdit *SUNAMT_MR = nullptr, *CHKAMT_MR = nullptr, *ORDQTY_MR = nullptr, *BOXQTY_MR = nullptr;
    TqdCalEdit *ADDDAT_MR = nullptr, *MAKDAT_MR = nullptr, *YEADAT_MR = nullptr;
    QLineEdit *ADDTME_SA = nullptr;
    TqdEdit *OWNADD_MR = nullptr, *CSSNME_MR = nullptr, *OWNTEL_MR = nullptr, *MODTEL_MR = nullptr,
            *MEMNME_MR = nullptr, *ITMLST_MR = nullptr, *ITMOPT_MR = nullptr, *ITMOP1_MR = nullptr,
            *MAKNME_SA = nullptr, *ADMEM2_MR = nullptr, *ORDCDE_MR = nullptr, *MATCDE_MR = nullptr;
    TqdPopEdit *MAKCDE_SA = nullptr;
    QComboBox *ORDCNL_MR = nullptr, *ORDCNM_MR = nullptr;
    QCheckBox *hpycal_chk = nullptr;
    QPlainTextEdit *ADMEMO_MR = nullptr;
    QPushButton *cxButton1 = nullptr, *cxButton2 = nullptr, *cxButton3 = nullptr, *cxButton4 = nullptr;

    QString Label() const { return m_label; }
    Grid::View *Board() const { return m_board; }
    QString BoardCompany() const { return m_company; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Loaded {
        qint64 sunamt = 0, chkamt = 0, ordqty = 0, boxqty = 0;
        QString ownadd, maknme, makdat, cssnme, owntel, memnme, modtel, yeadat, admemo, admem2, itmlst, itmopt,
            itmop1, ordcde, matcde, reason = QStringLiteral("-1");
        bool cancelled = false, happyCall = false;
    };

    void Say(const QString &text);
    void CancelChoiceChanged();
    void RefreshBoardRow();
    // The code of the linked line (NEWSAB, else CHNCDE) whose L222 row exists; empty when none.
    QString LinkedMatch(bool newFirst);

    Grid::View *m_board;
    QString m_company, m_label;
    int m_record = -1;
    Loaded m_loaded;
    bool m_shown = false;
};
