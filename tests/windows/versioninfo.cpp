// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// Prints a Windows program's version information, as its Properties ›
// Details show it: one "Name=value" line each.
// Usage: versioninfo PROGRAM.exe

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

// Loads the version block into one buffer, reads the first language and code page pair from it,
// then looks up a fixed list of names under that pair; a missing block or pair ends the run with
// 1.
int wmain(int argc, wchar_t** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: versioninfo PROGRAM.exe\n");
        return 2;
    }
    const DWORD size = GetFileVersionInfoSizeW(argv[1], nullptr);
    std::vector<char> info(size);
    if (!size || !GetFileVersionInfoW(argv[1], 0, size, info.data())) {
        std::fprintf(stderr, "no version information\n");
        return 1;
    }
    struct Translation {
        WORD language, codePage;
    }* translation = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length)
        || length < sizeof *translation) {
        std::fprintf(stderr, "no language in the version information\n");
        return 1;
    }
    wchar_t block[64];
    // Four hex digits each: language 0x0409 with code page 1200 (0x04b0) gives
    // "\StringFileInfo\040904b0\", 25 characters of the 64.
    swprintf(block, 64, L"\\StringFileInfo\\%04x%04x\\", translation->language, translation->codePage);
    for (const wchar_t* name : {L"ProductName", L"ProductVersion", L"FileVersion", L"FileDescription", L"CompanyName",
                                L"LegalCopyright", L"OriginalFilename"}) {
        void* value = nullptr;
        // The value points into info, so it needs no freeing; an absent or empty name is skipped
        // and the exit code stays 0.
        if (VerQueryValueW(info.data(), (std::wstring(block) + name).c_str(), &value, &length) && length)
            std::printf("%ls=%ls\n", name, static_cast<const wchar_t*>(value));
    }
    return 0;
}
