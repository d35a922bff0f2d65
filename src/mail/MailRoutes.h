#pragma once

#include "MailDelivery.h"
#include "SendRun.h"
#include "storage/MailRoute.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

struct AppSettings;

// The delivery routes by name: one table row per route says how to make its delivery and what it still
// needs from the settings. Sending and the route tests make deliveries here alone.
class MailRoutes {
    Q_DECLARE_TR_FUNCTIONS(MailRoutes)

public:
    // The delivery of the route the settings choose, for a run of `kind`.
    static std::unique_ptr<MailDelivery> create(AppSettings& settings, SendRun::Kind kind);
    // What the settings lack for the route they choose, in the words of the settings dialog; empty when
    // the route can be used.
    static QString missing(const AppSettings& settings);
    // What the organiser is told when the chosen route cannot be used (`missing` is the detail).
    static QString unusableText(const AppSettings& settings);
};
