#pragma once

#include <QTableView>

class Roster;
class RosterCursor;

// The participant grid: a table view over the roster whose current cell is the shared RosterCursor; it
// reports presses and double clicks after the current cell has moved to the pressed cell.
class RosterGrid : public QTableView {
    Q_OBJECT
public:
    RosterGrid(Roster& roster, RosterCursor& cursor, QWidget* parent = nullptr);

    // Sizes the columns from the header format in the grid's font; the "#" column is at least wide
    // enough for the highest participant number.
    void applyHeaderFormat();
    int numberColumnWidth() const;

Q_SIGNALS:
    void mouseDown();
    void cellDoubleClicked();
    // Return, Enter or F2, and Delete, on a cell while the menu commands for them are switched off.
    void editRequested();
    void deleteRequested();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // The space bar on a cell does what a click on it does, so marks can be set from the keyboard.
    void keyPressEvent(QKeyEvent* event) override;
};
