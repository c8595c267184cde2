#pragma once
// TfLI9701 "코드조회": the code list over a statement the caller supplies
// ("select CODE AS CDEKEY, NAME AS CDENME from TABLE WHERE ..."), searched by
// code or by part of the name. The opener reads CDEKEY and CDENME from qry.
#include <QDialog>
#include <QStringList>
#include <memory>

class QLineEdit;
class QPushButton;
class TPopupGrid;
class TRadioGroup;

namespace Net {
class TQueryMan;
}

class TfLI9701 : public QDialog {
    Q_OBJECT
public:
    explicit TfLI9701(QWidget *owner);
    ~TfLI9701() override;

    QString SqlText;
    std::unique_ptr<Net::TQueryMan> qry;

    virtual void OpenList();
    virtual void Search();
    void SelectCurrent();
    int ShowModal() { return exec(); }
    int ModalResult() const { return result(); }
    void SetModalResult(int result) { done(result); }

    static QStringList SplitWords(const QString &text, const QString &separator);
    static QString CollapseBlanks(const QString &text);

    // Esc and the close box: the modal result Cancel.
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Runs the statement with the search value bound as :SEARCH (when given).
    void OpenStatement(const QString &sql, const QVariant &search);
    void SelectClick();

    QWidget *m_owner;
    QWidget *Panel1 = nullptr;        // the title panel
    TRadioGroup *SearchOption = nullptr;
    QLineEdit *CDENME_SA = nullptr;
    QPushButton *SelectB = nullptr;
    QPushButton *CancelB = nullptr;
    TPopupGrid *Grid1 = nullptr;

private:
    QPoint m_dragOffset;
};
