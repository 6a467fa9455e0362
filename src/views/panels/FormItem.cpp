/*
 * Edits one form field in a local copy of its value. Typing only marks the copy as unsaved, while
 * a check box click or a clear saves at once. Saving raises SAVE_FIELD on the bus, since the row
 * sees the field as const.
 */
#include "views/panels/FormItem.h"

#include "core/Assign.h"
#include "model/content/FormFieldVO.h"
#include "platform/device/ClickGate.h"
#include "playback/FormViewEvent.h"

namespace tamo {

FormItem::FormItem(const FormFieldVO& field, EventBus& bus, ClickGate& clickGate, QObject* parent)
    : QObject(parent)
    , m_field(field)
    , m_bus(bus)
    , m_clickGate(clickGate)
    , m_value(field.value())
{
}

QString FormItem::title() const
{
    return m_field.title();
}

bool FormItem::isTextBox() const
{
    return m_field.type() == FormFieldType::TEXT_BOX;
}

bool FormItem::isCheckBox() const
{
    return m_field.type() == FormFieldType::CHECK_BOX;
}

int FormItem::heightInLines() const
{
    // A text row is at least one line high, even if the field gives zero or less.
    return std::max(1, m_field.heightInLines());
}

bool FormItem::isRequired() const
{
    return m_field.required();
}

bool FormItem::isSelected() const
{
    return isCheckBox() && m_value == TICKED;
}

void FormItem::editText(const QString& text)
{
    m_hasUnsavedEdit = true;
    setValue(text);
}

void FormItem::clickCheckBox()
{
    if (!m_clickGate.IsValidClick())
        return;
    setValue(isSelected() ? UNTICKED : TICKED);
    save();
}

void FormItem::saveEdit()
{
    if (m_hasUnsavedEdit)
        save();
}

void FormItem::clear()
{
    // Other field types have nothing to edit, so they raise no save.
    if (!isTextBox() && !isCheckBox())
        return;
    // A cleared check box becomes "false" rather than empty, as unticked is an answer too.
    setValue(isCheckBox() ? QString(UNTICKED) : QString());
    save();
}

void FormItem::showStoredValue()
{
    // Drops the pending edit, or a later saveEdit() would save over the stored value.
    m_hasUnsavedEdit = false;
    setValue(m_field.value());
}

void FormItem::setValue(const QString& value)
{
    if (assign(m_value, value))
        emit valueChanged();
}

void FormItem::save()
{
    // Reset before the event, so that a saveEdit() during its handling does not save twice.
    m_hasUnsavedEdit = false;
    m_bus.raise(FormViewEvent::SAVE_FIELD, {m_field.id(), m_value});
}

} // namespace tamo
