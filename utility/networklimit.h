#pragma once

#include <QByteArray>
#include <QNetworkRequest>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

// Limits on what a server may make the program hold or send: an answer
// past its reader's bound is stopped, and a request is sent no more often
// than the caller's own retry rule says. Qt resends a request by itself
// when the server closes the connection without answering; a body it
// cannot read a second time stops that (the reply then fails with
// ContentReSendError), and the sends of a request without a body are
// counted, so that a resend can count as a retry.
class NetworkLimit
{
public:
    NetworkLimit() = delete;

    // Reads the reply's answer as it comes and aborts the reply once the
    // answer, announced or received, passes maxBytes; the reply's finished
    // handler then sees exceeded() and says so in its own words, or takes
    // the answer with answer().
    static void capAnswer(QNetworkReply* reply, qint64 maxBytes);
    static QByteArray answer(QNetworkReply* reply);
    static bool exceeded(const QNetworkReply* reply);

    // Counts the sends of the reply's request from now on.
    static void countSends(QNetworkReply* reply);
    static int sends(const QNetworkReply* reply);

    // A POST that Qt never sends again by itself.
    static QNetworkReply* postOnce(QNetworkAccessManager* manager, QNetworkRequest request, const QByteArray& body);
};
