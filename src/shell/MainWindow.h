#pragma once

#include "common/CommandId.h"
#include "common/DialogHost.h"

#include <QElapsedTimer>
#include <QHash>
#include <QIcon>
#include <QMainWindow>
#include <array>

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QTimer;
class QToolBar;
class MainController;
class RosterFilterBar;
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
    // The one action of a command, shared by its menu item and its toolbar button.
    QAction* action(CommandId id) const { return m_actions[size_t(id)]; }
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
    NoticeOutput chooseNoticeOutput(QPageSize::PageSizeId proposed) override;
    std::unique_ptr<QPagedPaintDevice> choosePrinter(const QPageSize& paper) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // A file dropped onto the window opens or is imported as FileDrop says.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildActions();
    void connectCommands();
    void buildMenus();
    void buildToolbar();
    void buildStatusBar();
    void showCommandState(CommandId id);
    // In re-send mode Cancel Re-Send takes Calculate & View's place on the toolbar.
    void placeReSendButton();
    void updateClock();
    void fillRecentMenu();
    void restoreLayout();
    // The window, as restored or at its first size, within the free part of the screen it lands on.
    void fitToScreen();
    void saveLayout();
    // The rows' menu: the row commands, the same actions as in the menus.
    void showRowMenu(const QPoint& globalPosition);
    // Accepts a drag or a drop of files as a copy, while the window takes drops; false when it does not.
    bool takeDrop(QDropEvent* event);
    void openDropped(const QList<QUrl>& urls);
    // The commands that open the window's own dialogs or write files the organiser picks; a table with
    // a file already chosen.
    void importTable(const QString& file = {});
    void exportCsv();
    void printNotices();
    // The toolbar pictures, each read once: buttons change pictures whenever the command states change.
    const QIcon& buttonImage(int number);

    std::unique_ptr<UserPrompt> m_ownPrompt;
    UserPrompt& m_prompt;
    std::unique_ptr<FileChooser> m_ownFiles;
    FileChooser& m_files;
    MainController* m_controller = nullptr;
    RosterGrid* m_grid = nullptr;
    RosterFilterBar* m_filterBar = nullptr;
    QToolBar* m_toolbar = nullptr;
    QMenu* m_recentMenu = nullptr;
    QLabel* m_statusPanel = nullptr;
    QLabel* m_datePanel = nullptr;
    QLabel* m_timePanel = nullptr;
    QTimer* m_clock = nullptr;
    QProgressBar* m_progress = nullptr;
    std::array<QAction*, CommandCount> m_actions{};
    QHash<int, QIcon> m_images;
    QElapsedTimer m_lastPaint;
    QPair<int, int> m_sent; // the send run's progress: done, of how many
    QSize m_placedSize;     // the size restoreLayout() gave, until the window is first shown
};
