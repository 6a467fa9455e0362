#pragma once

#include "core/Result.h"

#include <QStringList>

namespace tamo {

/// What the program was started with.
struct CommandLine {
    /// An absolute path or an http(s) address.
    QString projectPath = QStringLiteral("/tamoproj/Plovana.tamoproj");
    QString fragment;
    bool wantsHelp = false;

    /// Takes the arguments after the program's name.
    static Result<CommandLine> parse(const QStringList& arguments);
    static QString usage();
};

} // namespace tamo
