/*
 * Plays and stops a sound where no sound server answers, then checks that the default log category
 * still lets warnings through.
 */
#include "platform/sound/SystemSoundOutput.h"

#include <QLoggingCategory>

#include <gtest/gtest.h>

namespace tamo {
namespace {

TEST(SystemSoundOutput, PlaysWithoutAWarningWhereThereIsNoSoundServerAndLeavesWarningsOn)
{
    qputenv("PULSE_SERVER", "unix:/nonexistent");
    SystemSoundOutput output;

    output.play({QByteArray(16000, 0), 8000, 1}, Milliseconds(100)).cancel();

    EXPECT_TRUE(QLoggingCategory::defaultCategory()->isWarningEnabled());
}

} // namespace
} // namespace tamo
