#include "fonts.h"
#include "fonts_win.h"

#include <QEvent>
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

// The face is there to be found, so a substitution would never be asked:
// every font of the window that names it is given the stand-in instead,
// once the layout has set them and before the window is first measured.
class FaceSwap : public QObject {
public:
    FaceSwap(QWidget* form, QString face) : QObject(form), face(std::move(face)) { form->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish) {
            auto* form = static_cast<QWidget*>(watched);
            form->removeEventFilter(this);
            QList<QWidget*> widgets = form->findChildren<QWidget*>();
            widgets.prepend(form);
            for (QWidget* widget : widgets) {
                QFont font = widget->font();
                if ((font.resolveMask() & QFont::FamiliesResolved) && font.families().value(0) == classicFace) {
                    font.setFamilies({face});
                    widget->setFont(font);
                }
            }
            deleteLater();
        }
        return false;
    }

private:
    QString face;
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
    new FaceSwap(form, face);
}

} // namespace dorvane::platform
