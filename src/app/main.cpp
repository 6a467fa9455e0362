#include "app/CommandLine.h"
#include "app/SceneGraphChoice.h"
#include "app/SystemPlatform.h"
#include "app/TamoPlayerMobile.h"

#include <QGuiApplication>

#include <cstdlib>
#include <iostream>

// An exception that gets this far is a bug, and ending the program is the right answer to it.
int main(int argc, char* argv[]) // NOLINT(bugprone-exception-escape)
{
    // The command line is judged first, so that its answer needs no display.
    const auto commandLine = tamo::CommandLine::parse(QStringList(argv + 1, argv + argc));
    if (!commandLine) {
        std::cerr << commandLine.error().text.toStdString() << "\n\n"
                  << tamo::CommandLine::usage().toStdString();
        return EXIT_FAILURE;
    }
    if (commandLine->wantsHelp) {
        std::cout << tamo::CommandLine::usage().toStdString();
        return EXIT_SUCCESS;
    }

    const QGuiApplication application(argc, argv);
    tamo::chooseSceneGraphBackend();
    tamo::SystemPlatform system;
    const tamo::Platform platform = system.platform();
    platform.hostPage.setFragment(commandLine->fragment);

    const tamo::TamoPlayerMobile player(platform, commandLine->projectPath);
    return QGuiApplication::exec();
}
