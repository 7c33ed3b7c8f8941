/*
 * Each accepted socket collects bytes in m_pending until the blank line that ends a request head,
 * and is then given the answer stored for its path, written piece by piece through a chain of
 * single-shot timers. The chain ends by closing the connection or by parking the unsent rest in
 * m_held, from where release() sends it. Accepting, reading and delayed pieces all run from the
 * event loop, so a test has to keep events going while it waits.
 */
#include "local_http_server.h"

#include <QHostAddress>

#include <algorithm>

LocalHttpServer::LocalHttpServer()
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            m_pending[socket] = {};
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                m_pending.remove(socket);
                // Only a connection parked at its hold counts as an abort. One ended by
                // breakAtHold never enters m_held.
                for (const Held& h : m_held)
                    if (h.socket == socket)
                        ++clientAborts;
                socket->deleteLater();
            });
        }
    });
}

LocalHttpServer::~LocalHttpServer() = default;

bool LocalHttpServer::listen()
{
    return m_server.listen(QHostAddress::LocalHost, 0);
}

QString LocalHttpServer::base() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
}

quint16 LocalHttpServer::closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

void LocalHttpServer::serve(QTcpSocket* socket)
{
    if (!m_pending.contains(socket))
        return;
    QByteArray& request = m_pending[socket];
    request += socket->readAll();
    if (!request.contains("\r\n\r\n"))
        return;
    // A copy, taken before remove() destroys the entry that request refers to.
    const QByteArray line = request.left(request.indexOf("\r\n"));
    m_pending.remove(socket);
    const QList<QByteArray> parts = line.split(' ');
    const QByteArray path = parts.size() > 1 ? parts[1] : QByteArray();
    requests << QString::fromLatin1(parts.value(0) + ' ' + path);

    const auto it = m_answers.constFind(path);
    const Answer a = it == m_answers.constEnd() ? Answer{404, "nicht da"} : *it;
    if (a.silent)
        return;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(a.status) + (a.status < 400 ? " OK" : " Fehler") + "\r\n";
    head += "Content-Type: application/octet-stream\r\n";
    // The length of the whole body even when part is held back, so the client knows the total and
    // can tell a broken transfer from a complete one.
    head += "Content-Length: " + QByteArray::number(a.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head);
    const QByteArray sent = a.holdAfter < 0 ? a.body : a.body.left(a.holdAfter);
    QList<QByteArray> pieces;
    // Rounded up so that no extra piece is left over: 1000 bytes in 3 pieces give 334, 334 and
    // 332.
    const qsizetype size = (sent.size() + a.pieces - 1) / std::max(a.pieces, 1);
    for (qsizetype at = 0; at < sent.size(); at += std::max<qsizetype>(size, 1))
        pieces << sent.mid(at, size);
    sendPieces(socket, a, pieces, 0);
}

void LocalHttpServer::sendPieces(QPointer<QTcpSocket> socket, Answer a, QList<QByteArray> pieces, int index)
{
    // The client may have gone while the timer ran.
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return;
    if (index < pieces.size()) {
        socket->write(pieces[index]);
        socket->flush();
        if (index + 1 < pieces.size()) {
            QTimer::singleShot(a.pieceIntervalMs, this,
                               [this, socket, a, pieces, index] { sendPieces(socket, a, pieces, index + 1); });
            return;
        }
    }
    if (a.holdAfter < 0 || a.breakAtHold) {
        socket->disconnectFromHost();
        return;
    }
    m_held.append(Held{socket, a.body.mid(a.holdAfter)});
}

void LocalHttpServer::release()
{
    // The list is emptied before any socket is closed; otherwise the disconnected handler would
    // find these sockets in it and count them as client aborts.
    const QList<Held> held = m_held;
    m_held.clear();
    for (const Held& h : held) {
        if (!h.socket || h.socket->state() != QAbstractSocket::ConnectedState)
            continue;
        h.socket->write(h.rest);
        h.socket->disconnectFromHost();
    }
}
