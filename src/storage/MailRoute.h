#pragma once

#include <QLatin1String>

// How notices and messages leave the machine. Stored under the "MailRoute" setting by name; settings
// written before it existed say the same with "UseSMTP" (1 for the SMTP server).
enum class MailRoute {
    // The system's mail program (the sendmail interface).
    MailProgram,
    // The organiser's own SMTP server.
    Smtp,
};

// Each route's stored name.
struct MailRouteName {
    MailRoute route;
    QLatin1String name;
};
inline constexpr MailRouteName mailRouteNames[] = {
    {MailRoute::MailProgram, QLatin1String("program")},
    {MailRoute::Smtp, QLatin1String("smtp")},
};
