#include "fonts.h"

#include <QFont>

namespace dorvane::platform {

// A close free face stands in for the classic one.
void substituteFonts(QWidget*)
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans Narrow"));
}

} // namespace dorvane::platform
