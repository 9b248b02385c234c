/*
 * Two blocking network checks, each waiting in a local event loop that ignores user input until
 * the operation ends or a single-shot timer fires. IsOnline only opens and drops a TCP connection;
 * scaricaTesto performs a GET and returns the body only on success.
 */
#include "platform/rete.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace velk {

bool IsOnline(const QString& url, int timeoutMs)
{
    const QUrl u(url.trimmed());
    if (!u.isValid() || u.host().isEmpty()) return false;
    // A port written in the URL wins; otherwise https gets 443 and any other scheme 80.
    const int porta = u.port(u.scheme() == QLatin1String("https") ? 443 : 80);
    QTcpSocket s;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&s, &QTcpSocket::connected, &loop, &QEventLoop::quit);
    QObject::connect(&s, &QTcpSocket::errorOccurred, &loop, &QEventLoop::quit);
    s.connectToHost(u.host(), quint16(porta));
    timer.start(timeoutMs);
    // The loop runs only while a lookup or connection is pending; had connectToHost already
    // settled the state, no signal would quit the loop and it would wait for the time-out.
    if (s.state() != QAbstractSocket::ConnectedState && s.state() != QAbstractSocket::UnconnectedState)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    const bool ok = s.state() == QAbstractSocket::ConnectedState;
    s.abort();
    return ok;
}

std::optional<QByteArray> scaricaTesto(const QString& url, int timeoutMs)
{
    const QUrl u(url.trimmed());
    if (!u.isValid() || u.host().isEmpty()) return std::nullopt;
    QNetworkAccessManager nam;
    // A local address never goes through a proxy of the environment.
    if (u.host() == QLatin1String("localhost") || QHostAddress(u.host()).isLoopback())
        nam.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest req(u);
    req.setTransferTimeout(timeoutMs);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = nam.get(req);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    // The timer aborts the reply instead of quitting the loop, so the loop still ends through
    // finished and the reply then reports an error.
    QObject::connect(&timer, &QTimer::timeout, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(timeoutMs);
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    std::optional<QByteArray> out;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A status of 0 means no HTTP status was set and is accepted when there is no error, as are
    // 200 to 299.
    if (reply->error() == QNetworkReply::NoError && (status == 0 || (status >= 200 && status < 300)))
        out = reply->readAll();
    delete reply;
    return out;
}

}  // namespace velk
