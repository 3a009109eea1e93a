// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

// Tells a screen reader what just happened in the window, without showing
// anything: an invisible notification that screen readers speak when it
// appears. Messages said while one handler runs make one announcement, the
// last one, once the event loop is back: after the focus changes the handler
// made (Solve turning itself off moves the focus on), which a screen reader
// speaks first, so that they do not cut the message off.
class Announcer : public QObject {
    Q_OBJECT
public:
    explicit Announcer(QObject* parent);

    void say(const QString& message);
    // Drops a message not yet announced.
    void cancel();
    // The last message announced (what the notification reads).
    QString message() const { return current; }

private:
    void announce();

    QString pending;
    QString current;
    bool queued = false;
};
