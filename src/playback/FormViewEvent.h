#pragma once

#include "core/EventBus.h"

#include <QString>

/// What the user does with a form.
namespace tamo::FormViewEvent {

struct Field {
    /// The id of the form field.
    int id = -1;
    /// The text of a text box, or "true" or "false" for a check box.
    QString value;
};

struct FormState {
    /// The id of the form action.
    int id = -1;
    bool value = false;
};

inline constexpr Notice<Field> SAVE_FIELD{"FormViewEventSaveField"};
/// The send dialog of a form has closed or the form was reset; the value tells whether it stands as sent.
inline constexpr Notice<FormState> SEND_FORM{"FormViewEventSendForm"};
/// The value tells whether a required form that is not submitted itself counts as filled.
inline constexpr Notice<FormState> FILLED_FORM{"FormViewEventFilledForm"};

} // namespace tamo::FormViewEvent
