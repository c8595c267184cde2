#pragma once
// TAsModelField: the typed model field of the after-service screens, an
// editable list of "code) name" models. Two or more typed characters narrow
// the list to the models holding them (any letter case) and drop it down
// under the field when more than one remains, the focus staying in the
// field; a pick puts the code into the field and the name into the name
// edit; leaving the field with a code that is no listed model says
// "모델코드를 정확히 입력하세요".
#include <QComboBox>
#include <QStringList>

class QLineEdit;

class TAsModelField : public QComboBox {
    Q_OBJECT
public:
    explicit TAsModelField(QWidget *parent = nullptr);

    // The models "code) name"; the typed text is kept.
    void SetModels(const QStringList &entries);
    const QStringList &Models() const { return m_models; }
    // Where a picked or checked model's name goes.
    void SetNameEdit(QLineEdit *edit) { m_name = edit; }
    // With no models at all any text passes (the exchange model of a ticket
    // whose own model is not listed); otherwise an unlisted text is a fault.
    void SetAnyTextWithoutModels(bool on) { m_anyWithoutModels = on; }
    // The focus goes back to the field after the message.
    void SetRefocusOnFault(bool on) { m_refocus = on; }
    // The typed code ("" when nothing is typed): the text before the first ")".
    QString Code() const;
    // The entry of `code` ("" when it is not listed).
    QString EntryOf(const QString &code) const;
    // Checks the typed text as on leaving the field: true when it is empty
    // or a listed code (its name is shown), else the message.
    bool CheckTyped();

signals:
    void ModelPicked(const QString &code);

protected:
    void focusOutEvent(QFocusEvent *e) override;

private:
    void Filter(const QString &typed);
    void Pick(const QString &entry);

    QStringList m_models;
    QLineEdit *m_name = nullptr;
    bool m_anyWithoutModels = false;
    bool m_refocus = false;
};
