// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#include "language.h"

#include "words.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <utility>

namespace dorvane::platform {

namespace {

// The layout's words (and any tr() of the game's) from the game's catalogue:
// no translation files, the same table as the core's and the page's.
class CatalogueTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char*, const char* english, const char*, int) const override
    {
        if (!english || !*english)
            return {};
        const std::string text = dorvane::translate(english);
        return text == english ? QString() : QString::fromStdString(text);
    }
    bool isEmpty() const override { return false; }
};

// Installed once, for the game's whole run.
QTranslator* catalogueWords = nullptr;
// Qt's words for the language in use; none for English.
QTranslator* qtWords = nullptr;

// Qt's own words: beside the game where it carries them (Windows), else
// where this Qt keeps its translations (Debian's qt6-translations-l10n).
bool loadQtWords(QTranslator& translator, const QString& language)
{
    const QStringList folders{QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    for (const QString& folder : folders)
        if (translator.load(QStringLiteral("qtbase_") + language, folder))
            return true;
    return false;
}

} // namespace

QString useLanguage(const std::vector<std::string>& wanted)
{
    const QString language = QString::fromUtf8(dorvane::useLanguage(wanted));
    if (QTranslator* old = std::exchange(qtWords, nullptr)) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
    if (!catalogueWords) {
        catalogueWords = new CatalogueTranslator(QCoreApplication::instance());
        QCoreApplication::installTranslator(catalogueWords);
    }
    if (language != QLatin1String("en")) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (loadQtWords(*translator, language)) {
            QCoreApplication::installTranslator(translator);
            qtWords = translator;
        } else {
            delete translator;
        }
    }
    return language;
}

} // namespace dorvane::platform
