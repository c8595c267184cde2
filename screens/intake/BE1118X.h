#pragma once
// TfBE1118X "레이아타입등록": adds a layout to the company of the layout
// screen: a name, a mall of "B-002" or "사용자정의", and for the template
// mall the choice to copy the template layout's mapping and sample.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class TfBE1118X : public QDialog {
    Q_OBJECT
public:
    TfBE1118X(QWidget *host, const QString &company);

    int ShowModal() { return exec(); }
    // Top-left at `screenPos`, pulled back inside the screen.
    void PlaceAt(const QPoint &screenPos);
    // Fills the mall list ("B-002" names, then "사용자정의"); run on show.
    void LoadMalls();
    // "등록": adds the layout and ends with OK.
    void Button1Click();

    int NewLayoutNo() const { return m_number; }
    QString NewLayoutName() const { return m_name; }

    QLineEdit *laynme_SA = nullptr;
    QComboBox *cxcombo = nullptr;
    QCheckBox *auto_match = nullptr;
    QPushButton *Button1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Inform(const QString &text);

    QString m_company;
    int m_number = 0;
    QString m_name;
    bool m_loaded = false;
};
