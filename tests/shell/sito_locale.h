/*
 * Serves one fixed HTTP reply on a local port for tests. The constructor starts listening and sets
 * up each accepted socket to answer once the request headers have arrived, then close. base()
 * gives the URL a client should use, and richiesta() gives the request bytes received so far.
 */
#pragma once
// A one-file web site on 127.0.0.1 for the tests of the update check.

#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace velk::test {

// A one-file web site on 127.0.0.1: every request gets `status` and `corpo`.
class SitoLocale {
public:
    SitoLocale(QByteArray corpo, int status = 200) : corpo_(std::move(corpo)), status_(status)
    {
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    richiesta_ += s->readAll();
                    // Replies only once the blank line that ends the headers has been collected.
                    // richiesta_ gathers the bytes of every connection in one buffer.
                    if (!richiesta_.contains("\r\n\r\n")) return;
                    // Any status other than 200 gets the reason phrase "Not Found".
                    const QByteArray motivo = status_ == 200 ? "OK" : "Not Found";
                    s->write("HTTP/1.1 " + QByteArray::number(status_) + " " + motivo +
                             "\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(corpo_.size()) +
                             "\r\nConnection: close\r\n\r\n" + corpo_);
                    s->disconnectFromHost();
                });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1/").arg(server_.serverPort()); }
    const QByteArray& richiesta() const { return richiesta_; }

private:
    QTcpServer server_;
    QByteArray corpo_;
    int status_;
    QByteArray richiesta_;
};


}  // namespace velk::test
