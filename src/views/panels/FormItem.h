#pragma once

#include <QObject>
#include <QQmlEngine>

namespace tamo {

class ClickGate;
class EventBus;
class FormFieldVO;

/// One row of a form: the editor of a field. The field gets the value when the row saves it, which typing
/// alone does not do.
class FormItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its panel makes it")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(bool isTextBox READ isTextBox CONSTANT)
    Q_PROPERTY(bool isCheckBox READ isCheckBox CONSTANT)
    Q_PROPERTY(int heightInLines READ heightInLines CONSTANT)
    Q_PROPERTY(bool isRequired READ isRequired CONSTANT)
    Q_PROPERTY(QString text READ text NOTIFY valueChanged)
    Q_PROPERTY(bool selected READ isSelected NOTIFY valueChanged)

public:
    /// The values of a check box.
    static constexpr QLatin1StringView TICKED{"true"};
    static constexpr QLatin1StringView UNTICKED{"false"};

    FormItem(const FormFieldVO& field, EventBus& bus, ClickGate& clickGate, QObject* parent);

    QString title() const;
    bool isTextBox() const;
    bool isCheckBox() const;
    int heightInLines() const;
    bool isRequired() const;

    QString text() const { return isTextBox() ? m_value : QString(); }
    bool isSelected() const;
    /// A check box is an answer whether it is ticked or not.
    bool wasFilled() const { return isCheckBox() || !text().isEmpty(); }

    Q_INVOKABLE void editText(const QString& text);
    Q_INVOKABLE void clickCheckBox();
    /// Saves what has been typed since the last save. An untouched row stays silent, so that it cannot bring
    /// back a value that has been cleared in the meantime.
    Q_INVOKABLE void saveEdit();

    void clear();
    void showStoredValue();

signals:
    void valueChanged();

private:
    void setValue(const QString& value);
    void save();

    const FormFieldVO& m_field;
    EventBus& m_bus;
    ClickGate& m_clickGate;
    QString m_value;
    bool m_hasUnsavedEdit = false;
};

} // namespace tamo
