#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for the update tests, on a port of its own choosing.
// Each path answers as the test set it; an answer can hold back the rest of its body until
// release(), end the connection in the middle of the body, or never come at all. Every
// connection is closed after its answer.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

class LocalHttpServer : public QObject {
public:
    struct Answer {
        int status = 200;
        QByteArray body;
        // Only this many bytes of the body are sent until release(); -1 sends all.
        qsizetype holdAfter = -1;
        // At the hold the connection ends instead of waiting.
        bool breakAtHold = false;
        // The request is read and never answered.
        bool silent = false;
        // The body up to the hold goes out in this many pieces, one every pieceIntervalMs, so
        // that the client reports its progress on the way (Qt reports at most every 100 ms).
        int pieces = 1;
        int pieceIntervalMs = 150;
    };

    LocalHttpServer();
    ~LocalHttpServer() override;

    bool listen();
    // "http://127.0.0.1:<port>"
    QString base() const;
    // A port on which nobody listens.
    static quint16 closedPort();

    void answer(const QByteArray& path, const Answer& a) { m_answers[path] = a; }
    // Sends the held-back rest of every held answer and ends those connections.
    void release();

    // The request lines received, e.g. "GET /autoupdate/index.txt".
    QStringList requests;
    // Connections the client closed before its answer was complete.
    int clientAborts = 0;

private:
    struct Held {
        QPointer<QTcpSocket> socket;
        QByteArray rest;
    };
    void serve(QTcpSocket* socket);
    // Sends the pieces from index on, then holds, breaks or ends the connection.
    void sendPieces(QPointer<QTcpSocket> socket, Answer a, QList<QByteArray> pieces, int index);

    QTcpServer m_server;
    QMap<QByteArray, Answer> m_answers;
    QMap<QTcpSocket*, QByteArray> m_pending;
    QList<Held> m_held;
};
