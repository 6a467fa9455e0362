#include <QGuiApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

QtMessageHandler printMessage = nullptr;

/// A warning is a bug: a broken binding, a missing picture, a misused Qt class. Failures that the player
/// expects, such as a file that is not there, are traced at the info level.
void failOnWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg)
        ADD_FAILURE() << "Warning: " << message.toStdString();
    else
        printMessage(type, context, message);
}

void setDefault(const char* variable, const char* value)
{
    if (!qEnvironmentVariableIsSet(variable))
        qputenv(variable, value);
}

} // namespace

int main(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);

    // No test touches the stores or caches of the user who runs it.
    const QTemporaryDir home;
    for (const char* variable : {"XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("TAMO_TEST_PLATFORM", "offscreen").toLocal8Bit());
    qputenv("LC_ALL", "C.UTF-8");
    setDefault("QT_QUICK_BACKEND", "software");

    const QGuiApplication application(argc, argv);
    printMessage = qInstallMessageHandler(failOnWarning);
    const int result = RUN_ALL_TESTS();
    qInstallMessageHandler(nullptr);
    return result;
}
