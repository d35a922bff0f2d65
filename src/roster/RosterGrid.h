#pragma once

#include "RosterFilter.h"

#include <QTableView>

class Roster;
class RosterCursor;

// The participant grid: a table view over the roster whose current cell is the shared RosterCursor; it
// reports presses and double clicks after the current cell has moved to the pressed cell. A filter hides
// the rows it does not find (the rows themselves stay on the roster), and a request for the rows' menu
// (the right mouse button, the Menu key or Shift+F10) moves the current cell to the row it is for.
class RosterGrid : public QTableView {
    Q_OBJECT
public:
    RosterGrid(Roster& roster, RosterCursor& cursor, QWidget* parent = nullptr);

    // Sizes the columns from the header format in the grid's font, each at least as wide as its header's
    // (translated) caption; the "#" column is at least wide enough for the highest participant number.
    void applyHeaderFormat();
    int numberColumnWidth() const;
    // After the columns' widths were set or restored: each column is widened to its header's caption and
    // the last column fills the window's width, never narrower than it is now.
    void columnsRestored();

    // Shows only the rows the filter finds, now and as the roster changes. When the current row is hidden,
    // the cursor moves to the first row shown.
    void setFilter(const RosterFilter& filter);
    const RosterFilter& filter() const { return m_filter; }

Q_SIGNALS:
    void mouseDown();
    void cellDoubleClicked();
    // Return, Enter or F2, and Delete, on a cell while the menu commands for them are switched off.
    void editRequested();
    void deleteRequested();
    // The rows' menu, to be shown at a point of the screen.
    void rowMenuRequested(const QPoint& globalPosition);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // The space bar on a cell does what a click on it does, so marks can be set from the keyboard.
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int lastColumn() const;
    void fillWidth();
    void applyFilter(int firstRow, int lastRow);
    void keepCursorShown();
    void requestMenuAtCursor();

    Roster& m_roster;
    RosterFilter m_filter;
    bool m_rowsHidden = false;
    int m_lastColumnWidth = 0;
    bool m_filling = false;
    // The Menu key was just handled as a key: the platform's menu request that follows it is not.
    bool m_menuKeyHandled = false;
};
