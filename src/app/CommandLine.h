#pragma once

#include <QString>
#include <QStringList>

namespace app {

// `tolv` with a subcommand: the jobs a shop owner or an IT helper scripts, run without a
// display, with Portuguese messages and a non-zero exit code on failure.
class CommandLine {
public:
    struct Options {
        QString home;  // --home: the workstation folder
        QString banco; // --banco: the database of this run
        bool help = false;
        bool version = false;
        QStringList command; // the subcommand and its arguments
        QString error;
    };

    static Options parse(const QStringList& arguments);
    // True when the options ask for the command line rather than the windowed program.
    static bool wanted(const Options& options);
    // True when the command lays out text (reports), so it needs a GUI application.
    static bool needsFonts(const Options& options);
    // Runs the command; returns the process exit code.
    static int run(const Options& options);
};

} // namespace app
