#pragma once

#include "NoticeSheets.h"

class QPagedPaintDevice;

// Draws laid-out notices onto pages: a PDF file or a printer. The device's page is set to the sheets'
// paper, without margins (the layout keeps its own).
class NoticePainter {
    Q_DECLARE_TR_FUNCTIONS(NoticePainter)

public:
    static bool paint(QPagedPaintDevice& device, const NoticeSheets& notices, QString& error);
};
