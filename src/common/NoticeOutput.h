#pragma once

#include <QPageSize>

// Where printed notices go, chosen by the organiser: a printer or a PDF file, on which paper.
struct NoticeOutput {
    enum class Kind { None, Printer, Pdf }; // None: the organiser cancelled
    Kind kind = Kind::None;
    QPageSize::PageSizeId paper = QPageSize::A4;
};
