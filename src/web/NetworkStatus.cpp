/*
 * Reports whether the machine seems connected, asking Qt's platform network backend first and
 * scanning the network interfaces only when that gives no verdict.
 */
#include "NetworkStatus.h"

#include <QNetworkInformation>
#include <QNetworkInterface>

bool NetworkStatus::isOnline() {
    if (QNetworkInformation::loadDefaultBackend() && QNetworkInformation::instance()) {
        const auto reachability = QNetworkInformation::instance()->reachability();
        // Unknown falls through to the interface scan. The other values decide here, so Local and
        // Disconnected return false without one.
        if (reachability != QNetworkInformation::Reachability::Unknown)
            return reachability == QNetworkInformation::Reachability::Online ||
                   reachability == QNetworkInformation::Reachability::Site;
    }
    // Without a platform backend: some interface other than loopback is up with an address.
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        if ((flags & QNetworkInterface::IsUp) && (flags & QNetworkInterface::IsRunning) &&
            !(flags & QNetworkInterface::IsLoopBack) && !interface.addressEntries().isEmpty())
            return true;
    }
    return false;
}
