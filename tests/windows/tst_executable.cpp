// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// The game's executable as Windows sees it: a windowed program (no console),
// its icon, its version information and its manifest.

#include "iconcheck.h"

#include <QImage>
#include <QTest>

#include <windows.h>

namespace {

// Holds the game's executable mapped for reading its resources: with these flags none of its code
// runs. The handle is null when loading fails, so tests check it first. The destructor lets go of
// it even when a failed check returns early from the test.
struct Module {
    HMODULE handle = LoadLibraryExW(DORVANE_GAME, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ~Module()
    {
        if (handle)
            FreeLibrary(handle);
    }
};

// Copies the resource's bytes out of the mapped module, so the result stays valid after
// FreeLibrary. A resource that isn't found gives an empty array.
QByteArray resource(HMODULE module, LPCWSTR name, LPCWSTR type)
{
    HRSRC found = FindResourceW(module, name, type);
    if (!found)
        return {};
    return QByteArray(static_cast<const char*>(LockResource(LoadResource(module, found))),
                      int(SizeofResource(module, found)));
}

#pragma pack(push, 2)
// One entry of the icon group as stored, 14 bytes long. Without the packing to 2 the compiler
// would round the struct up to 16 for its DWORD, and stepping by index would misread every entry
// after the first.
struct GroupIconEntry {
    BYTE width, height, colours, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

// Looks one string up in the version block. The value found points into info, so it is copied into
// the QString; a missing or empty string gives an empty result.
QString versionString(const QByteArray& info, const wchar_t* name)
{
    void* value = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(LR"(\StringFileInfo\040904B0\)") + name;
    if (!VerQueryValueW(info.constData(), path.c_str(), &value, &length) || !length)
        return {};
    return QString::fromWCharArray(static_cast<const wchar_t*>(value));
}

} // namespace

class ExecutableTest : public QObject {
    Q_OBJECT
private slots:
    void windowedProgram()
    {
        QFile file(QString::fromWCharArray(DORVANE_GAME));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Both headers are read from this one piece, so they must lie within the first 4096 bytes.
        const QByteArray image = file.read(4096);
        const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(image.constData());
        QCOMPARE(dos->e_magic, WORD(IMAGE_DOS_SIGNATURE));
        const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS64*>(image.constData() + dos->e_lfanew);
        // Confirms the 64-bit layout that the cast assumed before Subsystem is read through it.
        QCOMPARE(nt->OptionalHeader.Magic, WORD(IMAGE_NT_OPTIONAL_HDR64_MAGIC));
        QCOMPARE(nt->OptionalHeader.Subsystem, WORD(IMAGE_SUBSYSTEM_WINDOWS_GUI));
    }

    // MAINICON, at each of the icon file's sizes: the stored picture at 32,
    // every size up to 48 sharp.
    void icon()
    {
        const QImage stored(QStringLiteral(DORVANE_ICON_XPM), "XPM");
        QCOMPARE(stored.size(), QSize(32, 32));
        Module game;
        QVERIFY(game.handle);
        const QByteArray group = resource(game.handle, L"MAINICON", RT_GROUP_ICON);
        QVERIFY(group.size() > 6);
        // The group starts with three WORDs, the third being the number of entries; the entries
        // follow at byte 6.
        const int count = reinterpret_cast<const WORD*>(group.constData())[2];
        QList<int> sizes;
        for (int i = 0; i < count; ++i) {
            const auto* entry = reinterpret_cast<const GroupIconEntry*>(group.constData() + 6) + i;
            QCOMPARE(entry->width, entry->height);
            // A byte can't hold 256, so the format stores that width as 0.
            const int size = entry->width ? entry->width : 256;
            sizes << size;
            // The group only lists the pictures; each is an RT_ICON resource of its own, found by
            // the entry's id. Decoding as PNG alone means a picture in another format comes out
            // null and fails the size check.
            const QImage picture = QImage::fromData(resource(game.handle, MAKEINTRESOURCEW(entry->id), RT_ICON), "PNG");
            QCOMPARE(picture.size(), QSize(size, size));
            // QImage's comparison also takes the format into account, so both sides are brought to
            // the same one.
            if (size == 32)
                QCOMPARE(picture.convertToFormat(QImage::Format_ARGB32), stored.convertToFormat(QImage::Format_ARGB32));
            if (size <= 48) {
                const QString fault = dorvane::test::unsharpness(picture, stored);
                QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(size).arg(fault)));
            }
        }
        QList<int> wanted;
        for (const QString& size : QStringLiteral(DORVANE_WINDOWS_ICON_SIZES).split(QLatin1Char(',')))
            wanted << size.toInt();
        // Compares the order too: the group must list its sizes as the setting does.
        QCOMPARE(sizes, wanted);
        // The first icon of the program is the one Explorer and the taskbar show.
        HICON shown = nullptr;
        QCOMPARE(ExtractIconExW(DORVANE_GAME, 0, &shown, nullptr, 1), UINT(1));
        ICONINFO info{};
        // GetIconInfo makes new bitmaps that belong to the caller, hence the two DeleteObject
        // calls besides DestroyIcon.
        QVERIFY(GetIconInfo(shown, &info));
        BITMAP bitmap{};
        GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
        QCOMPARE(bitmap.bmWidth, GetSystemMetrics(SM_CXICON));
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(shown);
    }

    void versionInformation_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::newRow("product") << "ProductName" << "Dorvane";
        QTest::newRow("description") << "FileDescription" << "Dorvane";
        QTest::newRow("version") << "ProductVersion" << DORVANE_VERSION;
        QTest::newRow("maker") << "CompanyName" << DORVANE_DEVELOPER;
        QTest::newRow("file") << "OriginalFilename" << "dorvane.exe";
    }

    void versionInformation()
    {
        QFETCH(QString, name);
        const DWORD size = GetFileVersionInfoSizeW(DORVANE_GAME, nullptr);
        QVERIFY(size > 0);
        QByteArray info(int(size), '\0');
        QVERIFY(GetFileVersionInfoW(DORVANE_GAME, 0, size, info.data()));
        // The cast works because wchar_t is 16 bits wide on Windows, as QString's units are.
        QTEST(versionString(info, reinterpret_cast<const wchar_t*>(name.utf16())), "value");
    }

    // Each row is a literal piece of the manifest's text, so a change of spacing, quotes or
    // attribute order there fails the test even if the meaning stays the same.
    void manifest_data()
    {
        QTest::addColumn<QString>("says");
        QTest::newRow("per-monitor DPI awareness") << "<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2</dpiAwareness>";
        QTest::newRow("modern common controls") << "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"";
        QTest::newRow("UTF-8") << ">UTF-8</activeCodePage>";
        QTest::newRow("no elevation") << "level=\"asInvoker\"";
    }

    void manifest()
    {
        QFETCH(QString, says);
        Module game;
        QVERIFY(game.handle);
        // Windows takes a program's own manifest from the resource with id 1.
        const QString text = QString::fromUtf8(resource(game.handle, MAKEINTRESOURCEW(1), RT_MANIFEST));
        QVERIFY(text.contains(says));
    }
};

QTEST_GUILESS_MAIN(ExecutableTest)
#include "tst_executable.moc"
