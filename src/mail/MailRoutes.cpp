/*
 * Maps the mail route chosen in the settings to the code that serves it. Each public function
 * looks up the route's row in one table and uses a single field of it, so creating a delivery,
 * checking its settings and wording the error always agree on the route.
 */
#include "MailRoutes.h"

#include "ProgramDelivery.h"
#include "SmtpDelivery.h"
#include "storage/AppSettings.h"

#include <iterator>

namespace {
// The members are plain function pointers, so only lambdas without captures fit; whatever a
// delivery needs must come through the arguments.
struct Route {
    MailRoute id;
    std::unique_ptr<MailDelivery> (*create)(AppSettings& settings, SendRun::Kind kind);
    QString (*missing)(const AppSettings& settings);
    const char* unusable; // translated in the context "MailRoutes"
};

// QT_TRANSLATE_NOOP only marks the texts for extraction; they are translated when unusableText()
// is called, in the language then installed.
const Route routes[] = {
    {MailRoute::MailProgram,
     [](AppSettings& settings, SendRun::Kind) -> std::unique_ptr<MailDelivery> {
         return std::make_unique<ProgramDelivery>(settings);
     },
     &ProgramDelivery::missingSettings,
     QT_TRANSLATE_NOOP("MailRoutes", "No mail program can send the messages, please install one or change "
                                     "setting under the Tools->Settings menu")},
    {MailRoute::Smtp,
     [](AppSettings& settings, SendRun::Kind kind) -> std::unique_ptr<MailDelivery> {
         // The session log's first line names the kind of run.
         return std::make_unique<SmtpDelivery>(
             settings, kind == SendRun::Kind::Notices ? QStringLiteral("Send_SMTP Connect to ")
                                                      : QStringLiteral("SendMessage_SMTP Connect to "));
     },
     &SmtpDelivery::missingSettings,
     QT_TRANSLATE_NOOP("MailRoutes",
                       "Invalid SMTP entry, please change setting under the Tools->Settings menu")},
};

// An id without a row gets the first one, the mail program, so the order of the table matters.
const Route& routeOf(MailRoute id) {
    for (const Route& route : routes)
        if (route.id == id)
            return route;
    return routes[0];
}
} // namespace

std::unique_ptr<MailDelivery> MailRoutes::create(AppSettings& settings, SendRun::Kind kind) {
    return routeOf(settings.mailRoute).create(settings, kind);
}

QString MailRoutes::missing(const AppSettings& settings) {
    return routeOf(settings.mailRoute).missing(settings);
}

QString MailRoutes::unusableText(const AppSettings& settings) {
    return tr(routeOf(settings.mailRoute).unusable);
}
