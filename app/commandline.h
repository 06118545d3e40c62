#pragma once

#include <QStringList>

// The program without a window: `check`, `add`, `undo`, `--help` and
// `--version`. Needs a QCoreApplication only, and no display.
namespace CommandLine {

// Whether the program was started for the command line rather than the
// window: its first argument is a command or an option of its own.
bool isWanted(int argc, char* argv[]);

// Runs the command `arguments` (the program's, its name first) names;
// returns the exit status: 0 done, 1 the game fails or the change was
// refused, 2 the game cannot be read or the command is wrong.
int run(const QStringList& arguments);

} // namespace CommandLine
