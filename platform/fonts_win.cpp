#include "fonts.h"
#include "fonts_win.h"
#include "faceswap.h"

#include <QFontDatabase>
#include <QWidget>

namespace dorvane::platform {

namespace {

const QString classicFace = QStringLiteral("MS Sans Serif");

// Windows carries "MS Sans Serif" as a bitmap face without the layout's 11
// pixel size: Qt would take the next size up and the puzzle text would break
// its lines elsewhere. "Microsoft Sans Serif" is the same design drawn to any
// size; without it, a narrow face keeps the lines, and a plain one at least
// keeps the window readable.
const QStringList standIns = {
    QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans Narrow"),
    QStringLiteral("Arial Narrow"), QStringLiteral("Tahoma"), QStringLiteral("Arial"),
};

} // namespace

QString windowFace(const QStringList& installed)
{
    for (const QString& face : standIns) {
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
    QFont::insertSubstitution(classicFace, face);
    // The face is there to be found, so the substitution would never be
    // asked: the window's fonts name the stand-in instead.
    swapClassicFace(form, face);
}

} // namespace dorvane::platform
