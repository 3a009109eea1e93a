// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// Packs PNG pictures, one per size, into a Windows icon file:
// dorvane_icopack OUT.ico IN.png...
// Each picture goes in as it is (Windows reads PNG entries of any size); its
// size is read from the PNG's header.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

void put16(Bytes& out, unsigned value)
{
    out.push_back(value & 0xFF);
    out.push_back((value >> 8) & 0xFF);
}

void put32(Bytes& out, std::uint32_t value)
{
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

std::uint32_t bigEndian32(const Bytes& in, std::size_t at)
{
    return std::uint32_t(in[at]) << 24 | std::uint32_t(in[at + 1]) << 16 | std::uint32_t(in[at + 2]) << 8 | in[at + 3];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT.ico IN.png...\n", argv[0]);
        return 2;
    }
    std::vector<Bytes> pictures;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        Bytes png{std::istreambuf_iterator<char>(in), {}};
        static const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        if (png.size() < 24 || !std::equal(std::begin(signature), std::end(signature), png.begin())) {
            std::fprintf(stderr, "%s: not a PNG picture\n", argv[i]);
            return 1;
        }
        const std::uint32_t width = bigEndian32(png, 16), height = bigEndian32(png, 20);
        if (width == 0 || width > 256 || height == 0 || height > 256) {
            std::fprintf(stderr, "%s: an icon picture is 1 to 256 pixels a side\n", argv[i]);
            return 1;
        }
        pictures.push_back(std::move(png));
    }

    Bytes ico;
    put16(ico, 0);
    put16(ico, 1); // an icon, not a cursor
    put16(ico, unsigned(pictures.size()));
    std::uint32_t offset = 6 + 16 * std::uint32_t(pictures.size());
    for (const Bytes& png : pictures) {
        ico.push_back(bigEndian32(png, 16) & 0xFF); // 256 is written as 0
        ico.push_back(bigEndian32(png, 20) & 0xFF);
        ico.push_back(0); // not a palette picture
        ico.push_back(0);
        put16(ico, 1);  // planes
        put16(ico, 32); // bits per pixel
        put32(ico, std::uint32_t(png.size()));
        put32(ico, offset);
        offset += std::uint32_t(png.size());
    }
    for (const Bytes& png : pictures)
        ico.insert(ico.end(), png.begin(), png.end());

    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(ico.data()), std::streamsize(ico.size()));
    return out ? 0 : 1;
}
