// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#include "fonts.h"
#include "windows/face.h"
#include "faces.h"
#include "faceswap.h"

#include <QFontDatabase>
#include <QWidget>

namespace dorvane::platform {

// Windows carries "MS Sans Serif" as a bitmap face without the layout's 11
// pixel size: Qt would take the next size up and the puzzle text would break
// its lines elsewhere. The list (faces.h) starts with "Microsoft Sans Serif",
// the same design drawn to any size; without it, a narrow face keeps the
// lines, and a plain one at least keeps the window readable.
QString windowFace(const QStringList& installed)
{
    for (const char* standIn : faces::standIns) {
        const QString face = QString::fromUtf8(standIn);
        if (installed.contains(face, Qt::CaseInsensitive))
            return face;
    }
    return {};
}

void substituteFonts(QWidget* form)
{
    const QString face = windowFace(QFontDatabase::families());
    if (face.isEmpty())
        return;
    // Windows has the classic face, so a substitution alone would never be
    // asked: the window's fonts name the stand-in.
    swapClassicFace(form, face);
}

} // namespace dorvane::platform
