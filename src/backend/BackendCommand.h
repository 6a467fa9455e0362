/*
 * Defines the requests to the backend as plain records in one variant, so that they can wait in a
 * single queue and be told apart by type when served.
 */
#pragma once

#include "model/structure/ProgressStatusType.h"

#include <QString>

#include <variant>

namespace tamo {

/// One record for each operation of IBackendConnectionDelegate.
namespace Command {

struct OpenTamo {
    QString file;
};
struct CloseTamo {
    QString stepHistoryList;
    int historyIndex;
};
struct GetPlayerSettings {};
struct SetProgressStatus {
    int id;
    ProgressStatusType progressStatus;
};
struct SetFieldValue {
    int id;
    QString value;
};
// The id comes back in the reply, unless a later preload takes this one's place.
struct PreloadStepMedia {
    int id;
};

} // namespace Command

using BackendCommand =
    std::variant<Command::OpenTamo, Command::CloseTamo, Command::GetPlayerSettings,
                 Command::SetProgressStatus, Command::SetFieldValue, Command::PreloadStepMedia>;

} // namespace tamo
