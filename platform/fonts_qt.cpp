#include "fonts.h"
#include "faceswap.h"

#include <QFont>

namespace dorvane::platform {

// A close free face stands in for the classic one. It is named outright:
// asking fontconfig for a face it lacks costs a search of its own for every
// size the window shows. The substitution serves any other font asking.
void substituteFonts(QWidget* form)
{
    const QString standIn = QStringLiteral("Liberation Sans Narrow");
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), standIn);
    swapClassicFace(form, standIn);
}

} // namespace dorvane::platform
