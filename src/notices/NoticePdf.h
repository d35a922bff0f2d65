#pragma once

#include "NoticeSheets.h"

// Writes laid-out notices as a PDF file, readable by its owner alone.
class NoticePdf {
public:
    static bool write(const QString& path, const NoticeSheets& notices, QString& error);
};
