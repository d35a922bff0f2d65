/*
 * Builds a modal list of the request's files and remembers how it was left. Open or activating a
 * row accepts, Cancel rejects, and Browse rejects with a flag set. After exec() the caller asks
 * browseRequested() to tell the two rejections apart, and chosenFile() for the path.
 */
#include "FileListDialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

FileListDialog::FileListDialog(const FileRequest& request, QWidget* parent)
    : QDialog(parent), m_list(new QTreeWidget(this)), m_openButton(new QPushButton(tr("&Open"), this)),
      m_browseButton(new QPushButton(tr("&Browse..."), this)),
      m_cancelButton(new QPushButton(tr("Cancel"), this)) {
    setObjectName(QStringLiteral("FileListDialog"));
    setWindowTitle(request.title);
    m_list->setObjectName(QStringLiteral("lstFiles"));
    m_openButton->setObjectName(QStringLiteral("cmdOpen"));
    m_browseButton->setObjectName(QStringLiteral("cmdBrowse"));
    m_cancelButton->setObjectName(QStringLiteral("cmdCancel"));

    auto* label = new QLabel(tr("&Kept drawings, newest first:"), this);
    label->setBuddy(m_list);
    m_list->setAccessibleName(tr("Kept drawings"));
    m_list->setRootIsDecorated(false);
    m_list->setAllColumnsShowFocus(true);
    m_list->setUniformRowHeights(true);
    m_list->setHeaderLabels(request.columns);
    for (const ListedFile& file : request.listed) {
        auto* item = new QTreeWidgetItem(m_list, file.columns);
        // The path travels with its row, apart from the texts shown; chosenFile() reads it back
        // from this same column and role.
        item->setData(0, Qt::UserRole, file.path);
        item->setToolTip(0, file.path);
    }
    // Each column as wide as its texts, with room to tell one from the next.
    const int gap = m_list->fontMetrics().averageCharWidth() * 3;
    for (int column = 0; column < m_list->columnCount(); ++column) {
        m_list->resizeColumnToContents(column);
        // The gap is added to the width just fitted: with an average character of 7 pixels it is
        // 21, so a column of 80 becomes 101.
        m_list->setColumnWidth(column, m_list->columnWidth(column) + gap);
    }
    m_list->header()->setStretchLastSection(true);
    if (m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));
    // The selection above was made before currentItemChanged is connected, so the button's first
    // state is set by hand; with an empty list it stays off.
    m_openButton->setEnabled(m_list->currentItem() != nullptr);
    m_openButton->setDefault(true);

    auto* column = new QVBoxLayout(this);
    column->addWidget(label);
    column->addWidget(m_list, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_browseButton);
    buttons->addStretch(1);
    buttons->addWidget(m_openButton);
    buttons->addWidget(m_cancelButton);
    column->addLayout(buttons);
    // The buttons were created in another order than they are laid out; this makes Tab follow the
    // layout.
    setTabOrder(m_list, m_browseButton);
    setTabOrder(m_browseButton, m_openButton);
    setTabOrder(m_openButton, m_cancelButton);
    // The width is at least 560: a hint of 480 gives 560, one of 700 stays 700.
    resize(qMax(sizeHint().width(), 560), 360);

    connect(m_list, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { m_openButton->setEnabled(current != nullptr); });
    connect(m_list, &QTreeWidget::itemActivated, this, &QDialog::accept);
    connect(m_openButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_browseButton, &QPushButton::clicked, this, [this] {
        // Set before reject() ends exec(), so the flag is in place when the caller looks.
        m_browse = true;
        reject();
    });
}

QString FileListDialog::chosenFile() const {
    // The list keeps its current row after a cancel, so the row alone does not prove a choice; the
    // dialog must also have been accepted.
    if (result() != QDialog::Accepted || !m_list->currentItem())
        return {};
    return m_list->currentItem()->data(0, Qt::UserRole).toString();
}
