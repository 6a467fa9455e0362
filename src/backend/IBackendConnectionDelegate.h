#pragma once

#include "model/structure/ProgressStatusType.h"

#include <QString>

namespace tamo {

/// The controllers' only way to the backend. An answer comes as a notice of BackendCommandResultEvent,
/// perhaps before the call returns, and its handlers may send the next command.
class IBackendConnectionDelegate {
public:
    virtual ~IBackendConnectionDelegate() = default;

    /// Answered by OPEN_TAMO_RESULT. Once a project is open, every path gives that project.
    virtual void openTamo(const QString& file) = 0;
    /// Answered by PRELOAD_STEP_MEDIA_RESULT, unless the next command is another preload and overtakes it.
    virtual void preloadStepMedia(int id) = 0;
    /// Answered by SET_PROGRESS_STATUS.
    virtual void setProgressStatus(int id, ProgressStatusType progressStatus) = 0;

    // These get no answer.

    /// The history is the ids of its steps joined by ",", and its index counts from 1.
    virtual void closeTamo(const QString& stepHistoryList, int historyIndex) = 0;
    virtual void getPlayerSettings() = 0;
    /// Has the forms stored, so the field must hold the value already.
    virtual void setFieldValue(int id, const QString& value) = 0;
};

} // namespace tamo
