#pragma once

#include "PaperNotices.h"

// Writes printed notices as a PDF, one A4 page each: the giver's name upright on the lower half (the
// outside once folded) and the notice upside down on the upper half, so a sheet folded twice hides it.
class NoticePdf {
public:
    static bool write(const QString& path, const QList<NoticePage>& pages, QString& error);
};
