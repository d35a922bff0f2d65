#pragma once

#include "RecordingFileChooser.h"
#include "RecordingPrompt.h"
#include "shell/MainController.h"
#include "shell/MainWindow.h"

#include <QTest>

// The real main window, shown offscreen, with its messages and file dialogs answered by the test; with
// a dialog host, the dialogs too are answered by the test instead of the window's own.
struct WindowFixture {
    RecordingPrompt prompt;
    RecordingFileChooser files;
    MainWindow window;
    MainController& controller = window.controller();
    Roster& roster = controller.roster();

    explicit WindowFixture(bool show = true, DialogHost* dialogs = nullptr)
        : window(&prompt, &files, dialogs) {
        if (show) {
            window.show();
            static_cast<void>(QTest::qWaitForWindowExposed(&window));
        }
    }

    // Adds participants P<n> with addresses p<n>@x.org through the roster, as the dialogs do.
    void addParticipants(int count, const QString& exclusions = {}) {
        for (int i = 0; i < count; ++i) {
            const int number = roster.nextParticipantNumber();
            roster.addParticipant(exclusions, QStringLiteral("P%1").arg(number),
                                  QStringLiteral("p%1@x.org").arg(number), {}, true);
        }
    }
};
