#pragma once

#include <QString>

// The read-only folder that holds what the program ships besides itself, such as the "Demos" pages.
// An installed copy runs from <prefix>/bin and keeps them in <prefix>/share/kringlet; the build tree
// has the same shape, so a freshly built program finds its pages too.
class ProgramFolder {
public:
    // The folder for a program that runs from applicationDir: <applicationDir>/../share/kringlet when it
    // holds "Demos", else the first "kringlet" folder with "Demos" among the system's data folders, else
    // the first choice anyway (the pages are then simply missing).
    static QString locate(const QString& applicationDir);
    // The folder for this program.
    static QString path();
};
