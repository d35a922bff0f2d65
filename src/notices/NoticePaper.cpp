/*
 * Proposes a paper from the locale; testing the territory too catches Canada, which measures in
 * metric.
 */
#include "NoticePaper.h"

QPageSize::PageSizeId NoticePaper::forLocale(const QLocale& locale) {
    if (locale.measurementSystem() == QLocale::ImperialUSSystem ||
        locale.territory() == QLocale::UnitedStates || locale.territory() == QLocale::Canada)
        return QPageSize::Letter;
    return QPageSize::A4;
}
