#pragma once

#include "progress/Courier.h"

namespace tamo {

/// Packs a form as its fields stand, with its whole send group if it sends for others.
Parcel packForm(const OperatorFormVO& form, const TamoModel& model, const QString& stepLabel,
                const QDateTime& now);

} // namespace tamo
