// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#pragma once

#include <QFile>

// Whether the speaker module is loaded into this process.
inline bool speakerLoaded()
{
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/" DORVANE_SPEAKER_FILE);
}
