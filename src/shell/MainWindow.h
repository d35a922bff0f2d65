#pragma once

#include "common/DialogHost.h"

#include <QElapsedTimer>
#include <QHash>
#include <QIcon>
#include <QMainWindow>

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QTimer;
class QToolBar;
class MainController;
class RosterGrid;
class FileChooser;
class UserPrompt;

// The program's only top-level window: menus, toolbar, participant grid and status bar over the
// MainController, which holds the state and the rules.
class MainWindow : public QMainWindow, public DialogHost {
    Q_OBJECT
public:
    // Without a prompt, a file chooser or a dialog host the window answers with its own message boxes,
    // file dialogs and dialogs.
    explicit MainWindow(UserPrompt* prompt = nullptr, FileChooser* files = nullptr,
                     DialogHost* dialogs = nullptr, QWidget* parent = nullptr);
    ~MainWindow() override;

    MainController& controller() { return *m_controller; }
    RosterGrid* grid() const { return m_grid; }
    QAction* menuAction(const QString& name) const { return m_menuActions.value(name); }
    QAction* buttonAction(const QString& key) const { return m_buttonActions.value(key); }
    QString statusPanelText(int panel) const;
    // Opens a list file with the usual options, as one named on the command line.
    void openFile(const QString& path);
    // At start-up: offers to finish a run of notices that was cut off.
    void offerToFinishCutOffRun();

    static QIcon image(int number);

    // DialogHost
    void showManualAddition() override;
    void showEditParticipant() override;
    LoadOptions chooseLoadOptions(bool previousEnabled) override;
    void showSend(MailDraft& draft) override;
    void showSendMessage(MailDraft& draft) override;
    QList<QPair<QString, QString>> pickContacts(QString& addressBookFile) override;
    bool openUrl(const QUrl& url) override;
    void showSettings() override;
    void showAbout() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildToolbar();
    void buildStatusBar();
    void showMenuState(const QString& name);
    void showButtonState(const QString& key);
    void updateClock();
    void fillRecentMenu();
    void restoreLayout();
    void saveLayout();
    // A caption's text as a tooltip shows it: "&&" stands for "&".
    static QString plainText(const QString& caption);
    // The toolbar pictures, each read once: buttons change pictures whenever the command states change.
    const QIcon& buttonImage(int number);

    std::unique_ptr<UserPrompt> m_ownPrompt;
    UserPrompt& m_prompt;
    std::unique_ptr<FileChooser> m_ownFiles;
    FileChooser& m_files;
    MainController* m_controller = nullptr;
    RosterGrid* m_grid = nullptr;
    QToolBar* m_toolbar = nullptr;
    QMenu* m_recentMenu = nullptr;
    QLabel* m_statusPanel = nullptr;
    QLabel* m_datePanel = nullptr;
    QLabel* m_timePanel = nullptr;
    QTimer* m_clock = nullptr;
    QProgressBar* m_progress = nullptr;
    QHash<QString, QAction*> m_menuActions;
    QHash<QString, QAction*> m_buttonActions;
    QHash<int, QIcon> m_images;
    QElapsedTimer m_lastPaint;
};
