/*
 * Splits the finished token replies in two: successful ones take Qt's usual path, while failed
 * ones are read here for the provider's own error code.
 */
#include "OAuthReplyHandler.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>

OAuthReplyHandler::OAuthReplyHandler(bool listen, QObject* parent)
    : QOAuthHttpServerReplyHandler(QHostAddress::LocalHost, 0, parent) {
    // The base constructor starts listening at once, so a handler that is not to listen is closed
    // again here.
    if (!listen)
        close();
}

void OAuthReplyHandler::networkReplyFinished(QNetworkReply* reply) {
    if (reply->error() == QNetworkReply::NoError) {
        QOAuthHttpServerReplyHandler::networkReplyFinished(reply);
        return;
    }
    // The provider names its refusal in a JSON body ("error", "error_description").
    const QJsonObject body = QJsonDocument::fromJson(reply->readAll()).object();
    // A body that is not JSON, or none at all, gives an empty code, and the description then falls
    // back to Qt's error text.
    const QString error = body.value(QLatin1String("error")).toString();
    const QString description = body.value(QLatin1String("error_description")).toString();
    Q_EMIT tokenRequestFailed(error, description.isEmpty() ? reply->errorString() : description);
}
