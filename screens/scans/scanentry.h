#pragma once
// The scan-entry window every scan popup is built on. The barcode scanner
// types the label into BACODE_SA and ends it with Enter; only Enter acts.
// The text is upper-cased unless the popup says otherwise (and trimmed when
// it asks so) and handed to LabelEntered. The popup writes into its host screen's grid: a label
// already there is refused with a beep and no message, an accepted one is
// appended in view and counted in "Count:". Every outcome leaves the focus
// in the label field, unless the popup names another control for it. The popup is modal and closed by either close button;
// the host's grid keeps its rows.
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"

#include <QVariantMap>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TqdGrid;
class TRadioGroup;
class TScanSounds;

class TScanEntryPopup : public TSuperForm {
    Q_OBJECT
public:
    struct Options {
        QString FormName;      // object name, "fLE5215W"
        QString Caption;       // window caption
        QString FrameCaption;  // caption of the frame cxGroupBox1
        QString FieldCaption;  // caption of the label field
        bool Trim = false;     // the text is trimmed before upper-casing
        bool Sounds = false;   // start.mp3 and complete.mp3 are opened
        bool Upper = true;     // the text is upper-cased (else used as typed)
    };
    TScanEntryPopup(QWidget *owner, TqdGrid *host, const Options &options);

    QGroupBox *cxGroupBox1 = nullptr;
    QLineEdit *BACODE_SA = nullptr;
    QLineEdit *MEMNME_SA = nullptr;
    QLineEdit *ORDCDE_SA = nullptr;
    TRadioGroup *Radio1 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *cxLabel1 = nullptr;
    QPushButton *cxButton1 = nullptr;   // "닫기"
    QPushButton *cxButton2 = nullptr;   // "닫 기"

    // Labels appended to the host since the popup opened.
    int Added() const { return m_added; }
    // Beeps given since the popup opened (a refused duplicate, an unknown label).
    int Beeps() const { return m_beeps; }
    // Enter in the label field, as the scanner sends it.
    void EnterPressed();

protected:
    // The cleaned text of one scan. `typed` is the field's text as typed.
    virtual void LabelEntered(const QString &label) = 0;

    bool Registering() const;
    // A grid row whose BACODE equals the text as typed: beep, field emptied.
    bool RefuseDuplicate();
    // Appends the row, counts it and empties the label, receiver and order fields.
    int AppendToHost(const QVariantMap &values);
    void Beep();
    void ClearEntry();
    void ClearLabel();
    // The control that takes the focus after this scan instead of the field.
    void FocusAfterScan(QWidget *w) { m_focusAfter = w; }
    void ShowLine(const QString &receiver, const QString &order);
    int Say(const QString &text);
    TScanSounds *Sounds() const { return m_sounds; }
    TqdGrid *Host() const { return m_host; }
    QString Typed() const { return m_typed; }

    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TqdGrid *m_host;
    Options m_options;
    TScanSounds *m_sounds = nullptr;
    QString m_typed;
    QWidget *m_focusAfter = nullptr;
    int m_added = 0;
    int m_beeps = 0;
    bool m_shown = false;
};
