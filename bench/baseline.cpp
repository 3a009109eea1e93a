// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// The floor the game's start-up is measured against: a bare Qt Widgets
// window of the game's size, with nothing in it. With --text it shows one
// line of text, which is what loading the fonts costs on top.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(502, 456);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0)
        (new QLabel(QStringLiteral("789 - 456 <> 123"), &window))->move(272, 208);
    window.show();
    return application.exec();
}
