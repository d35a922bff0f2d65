#pragma once

#include "common/NoticeOutput.h"

#include <QDialog>

class QComboBox;

// Asks where printed notices go: the paper, then "Print..." (the system's print dialog follows) or
// "Save as PDF..." (a file dialog follows).
class NoticeOutputDialog : public QDialog {
    Q_OBJECT
public:
    NoticeOutputDialog(QPageSize::PageSizeId proposed, QWidget* parent = nullptr);
    NoticeOutput output() const { return m_output; }

private:
    void finish(NoticeOutput::Kind kind);

    QComboBox* m_paper;
    NoticeOutput m_output;
};
