#pragma once

#include <QList>
#include <QLocale>
#include <QPageSize>

// The paper notices are printed on: Letter where it is the usual paper (the United States and Canada), A4
// elsewhere; the organiser may pick either.
class NoticePaper {
public:
    static QPageSize::PageSizeId forLocale(const QLocale& locale);
    static QList<QPageSize::PageSizeId> choices() { return {QPageSize::A4, QPageSize::Letter}; }
};
