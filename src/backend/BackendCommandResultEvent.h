#pragma once

#include "core/EventBus.h"
#include "model/reader/ProjectXml.h"

#include <QString>

#include <pugixml.hpp>

#include <memory>
#include <optional>

namespace tamo {

enum class BackendResponseStatus { OK, ERROR };

/// The answers to the commands of IBackendConnectionDelegate.
namespace BackendCommandResultEvent {

/// A failure has only the status and the error text, a success only the fields of its command.
struct Reply {
    BackendResponseStatus status = BackendResponseStatus::OK;
    std::optional<QString> errorText;

    std::shared_ptr<const ProjectXml> tamoStructure;
    /// The project folder, ending in its separator.
    QString path;

    /// For TamoModel::setUserProgress(). The backend inside the player leaves it empty.
    pugi::xml_node userProgress;

    /// The step whose media have loaded.
    int id = -1;
};

inline constexpr Notice<Reply> OPEN_TAMO_RESULT{"onOpenTamoResult"};
inline constexpr Notice<Reply> SET_PROGRESS_STATUS{"onSetProgressStatusResult"};
inline constexpr Notice<Reply> PRELOAD_STEP_MEDIA_RESULT{"onPreloadStepMediaResult"};

} // namespace BackendCommandResultEvent

} // namespace tamo
