#pragma once

#include <QStringList>

#include <cstdio>

// The diary from the command line: "quillary search TEXT", "show DATE",
// "list [FROM [TO]]", "tags", "export ... DIR", "--help" and "--version".  They only
// read the diary (no lock, nothing written into it), so they may run while
// the window is open.

// Whether the arguments (without the program's name) ask for a command
// rather than the window.
bool IsCommandLine(const QStringList &arguments);

// Whether the command lays out pages (import and export convert documents
// with pictures and fonts), so it needs a QGuiApplication (on the offscreen
// platform when there is no display) rather than a QCoreApplication.
bool CommandNeedsPages(const QStringList &arguments);

// Runs the command and returns the exit status: 0 done, 1 nothing found or
// an entry missing, 2 a wrong password or an unreadable diary, 64 a usage
// error.  The password, when the diary has one, is read from the terminal
// without echo, or from the first line of standard input when that is no
// terminal.  Needs a QCoreApplication.
int RunCommandLine(const QStringList &arguments, FILE *out = stdout, FILE *err = stderr);
