/*
 * Applies each change in a window's size to its tagged child controls, as a difference from the
 * size recorded last. InitResizer has to record a size first; until then FormResized only reports
 * an error. Each completed pass records the new size for the next one, while a pass cut short by
 * minimising leaves the old size in place.
 */
#include "ControlResizer.h"

#include "common/AppInfo.h"
#include "common/UserPrompt.h"

#include <QCoreApplication>
#include <QWidget>

#include <cmath>

namespace {
// Whole numbers round to the nearest, halves to the even neighbour.
int roundEven(double value) {
    // Relies on the default floating-point rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return int(std::nearbyint(value));
}

int applyCode(QChar code, int value, int change, int percent) {
    switch (code.unicode()) {
    case '1':
        return roundEven(value * (percent + 100) / 100.0);
    case '2':
        return value + change;
    case '3':
        return qMax(0, value + change);
    default:
        return value;
    }
}
} // namespace

ControlResizer::ControlResizer(UserPrompt& prompt) : m_prompt(prompt) {}

void ControlResizer::InitResizer(QWidget* frm) {
    m_width = frm->width();
    m_height = frm->height();
    m_initialised = true;
}

void ControlResizer::FormResized(QWidget* frm) {
    if (!m_initialised) {
        reportError(80000,
                    QCoreApplication::translate("ControlResizer", "Initiate resize module before resizing"));
        return;
    }
    if (frm->isMinimized()) {
        m_wasMinimised = true;
        return;
    }
    if (m_wasMinimised) {
        m_wasMinimised = false;
        if (!frm->isMaximized())
            return;
    }
    const double changeW = frm->width() - m_width;
    const double changeH = frm->height() - m_height;
    const int dW = roundEven(changeW);
    const int dH = roundEven(changeH);
    // The change as a whole percentage of the recorded size: 400 to 500 gives 25, so code "1"
    // turns a width of 50 into 62 (62.5 to even). A recorded size of 0 counts as no scaling, which
    // avoids dividing by zero.
    const int pW = m_width != 0 ? roundEven(changeW / m_width * 100) : 0;
    const int pH = m_height != 0 ? roundEven(changeH / m_height * 100) : 0;

    for (QWidget* control : frm->findChildren<QWidget*>()) {
        const QVariant tag = control->property("Tag");
        if (!tag.isValid())
            continue;
        // Padding makes all four indexes valid: a tag of "12" leaves width and height unchanged.
        const QString codes = tag.toString().leftJustified(4, QLatin1Char(' '));
        const QRect geometry = control->geometry();
        const int left = applyCode(codes[0], geometry.x(), dW, pW);
        const int top = applyCode(codes[1], geometry.y(), dH, pH);
        const int width = applyCode(codes[2], geometry.width(), dW, pW);
        const int height = applyCode(codes[3], geometry.height(), dH, pH);
        // Code "2" can push a size below zero, so sizes stop at 0; positions may go negative.
        if (QRect(left, top, width, height) != geometry)
            control->setGeometry(left, top, qMax(0, width), qMax(0, height));
    }
    m_width = frm->width();
    m_height = frm->height();
}

void ControlResizer::reportError(int number, const QString& description) {
    m_prompt.ask(PromptMessage{QStringLiteral("Error ") + QString::number(number) + QStringLiteral("\r\n") +
                                   description,
                               AppInfo::productTitle(),
                               PromptIcon::Exclamation,
                               PromptButtons::Ok,
                               {}});
}
