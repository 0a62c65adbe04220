// What the program was asked on its command line: the window, or a batch without one.
#pragma once

#include "lists/Direction.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>

#include <optional>

struct TCommandLine {
    Q_DECLARE_TR_FUNCTIONS(TCommandLine)

public:
    enum TAction {
        Window,  // no option of the program's own: the window, with the files named
        Convert, // a batch without a window
        Help,
        Version,
        Usage, // a usage error, which `error` says
    };
    TAction action = Window;
    QString error;
    std::optional<TDirection> to;
    QByteArray output; // empty: each output beside its memo
    int jobs = 0;      // 0: one codec per processor core
    bool quiet = false;
    bool dryRun = false;
    // Files and folders, as the bytes given. For the window, Qt's own options too (-platform,
    // -style, ...), which it takes out itself.
    QList<QByteArray> paths;
};

// Reads the arguments after the program's name, as given, bytes and all. "--help" and
// "--version" count wherever they stand before "--". An argument that is one of Qt's own
// window options is left to Qt.
TCommandLine ParseCommandLine(const QList<QByteArray> &arguments);

// What --help and --version print, `cores` being the default for --jobs.
QString HelpText(int cores);
QString VersionText();
// Why the window cannot open where there is no desktop, and how to convert without it; for
// before any application object exists.
QString NoGraphicalSessionText();
