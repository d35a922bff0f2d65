#pragma once

#include "support/RecordingFileChooser.h"
#include "support/RecordingPrompt.h"

#include <QDir>
#include <QString>

#include <functional>

class QDialog;
class QWidget;
class MainWindow;

// Draws the pictures of the user guides from the program's real windows: a sample group of friends is
// typed in, marked, drawn, stored and re-sent, and each step is saved as a PNG picture. The sample
// drawing's HTML log is saved beside them. Messages and file dialogs are answered here. The windows speak
// the application's language as it is installed; the sample notes are written in language (a code such as
// "de"; English when it has none of its own).
class DemoShots {
public:
    DemoShots(const QString& outputFolder, const QString& programFolder, const QString& language);
    ~DemoShots();

    // Writes every picture; false (with the reason on standard error) when a step went wrong.
    bool run();

private:
    bool typeParticipants();
    void mark(const QList<int>& rows);
    bool drawAndStore();
    bool reSend();
    void settingsPictures();
    void sendPictures();
    void menuPicture(const QString& menuName, const QString& file);
    bool logPicture(const QString& logPath);

    void save(QWidget& widget, const QString& file);
    // Runs trigger, which opens a modal dialog, and hands the dialog to work once it is up.
    void withModal(const std::function<void()>& trigger, const std::function<void(QDialog&)>& work);
    bool fail(const QString& reason);

    QDir m_out;
    QString m_programFolder;
    QString m_language;
    RecordingPrompt m_prompt;
    RecordingFileChooser m_files;
    std::unique_ptr<MainWindow> m_window;
    QString m_storedList;
    bool m_ok = true;
};
