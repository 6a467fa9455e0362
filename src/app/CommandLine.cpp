/*
 * Turns the program's arguments into a project path and a fragment, a wish for help, or an error.
 * parse deals with options and the number of arguments, and forProject splits the one that is
 * left.
 */
#include "app/CommandLine.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace tamo {

namespace {

CommandLine forProject(const QString& argument)
{
    // A file's name may hold a "#" of its own.
    const qsizetype hash = QFileInfo::exists(argument) ? -1 : argument.lastIndexOf(u'#');
    // Without a hash, left(-1) gives the whole argument. "guide.tamoproj#stepId=7" gives
    // "guide.tamoproj" and the fragment "stepId=7".
    const QString project = argument.left(hash);

    CommandLine commandLine;
    if (hash >= 0)
        commandLine.fragment = argument.sliced(hash + 1);
    // An address stays as it is, since absoluteFilePath would take it for a relative path. An
    // empty project, as in "#stepId=7" or no argument, keeps the default path.
    if (project.startsWith("http://"_L1, Qt::CaseInsensitive)
        || project.startsWith("https://"_L1, Qt::CaseInsensitive))
        commandLine.projectPath = project;
    else if (!project.isEmpty())
        commandLine.projectPath = QFileInfo(project).absoluteFilePath();
    return commandLine;
}

} // namespace

Result<CommandLine> CommandLine::parse(const QStringList& arguments)
{
    // The first option decides: "-x --help" is an error, but "a b --help" asks for help, as the
    // arguments are counted only afterwards.
    for (const QString& argument : arguments) {
        if (argument == "--help"_L1 || argument == "-h"_L1)
            return CommandLine{.wantsHelp = true};
        if (argument.startsWith(u'-'))
            return Error{u"Unknown option: "_s + argument};
    }
    if (arguments.size() > 1)
        return Error{u"Only one project can be opened."_s};
    return forProject(arguments.value(0));
}

QString CommandLine::usage()
{
    return uR"(Usage: tamo-player [PROJECT[#stepId=N]]

Plays an interactive video guide.

  PROJECT     a .tamoproj file or its http(s) address; by default the guide beside the program
  #stepId=N   the step to begin with
  -h, --help  shows this text
)"_s;
}

} // namespace tamo
