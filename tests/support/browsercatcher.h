// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#pragma once

// Stands in for the desktop's browser while it lives: every http or https
// address the game hands to the desktop lands in `opened`, and no browser starts.

#include <QList>
#include <QObject>
#include <QUrl>

class BrowserCatcher : public QObject {
    Q_OBJECT
public:
    BrowserCatcher();
    ~BrowserCatcher() override;

    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};
