#pragma once

#include <QPageSize>

#include <memory>

class QPagedPaintDevice;
class QWidget;

// The system's print dialog (CUPS on Linux), opened on the given paper; the printer the organiser picked,
// set up to print on the whole sheet, or none when they cancelled.
class SystemPrinter {
public:
    static std::unique_ptr<QPagedPaintDevice> choose(const QPageSize& paper, QWidget* parent);
};
