// The named colours the screens are designed with.
#pragma once

#include <QColor>

namespace aurivel::colours {

// Each colour is opaque, built from red, green and blue bytes; being inline, each name is one
// shared object for the whole program however many files include this header.
inline const QColor Azure(0xF0, 0xFF, 0xFF);
inline const QColor Bisque(0xFF, 0xE4, 0xC4);
inline const QColor Brown(0xA5, 0x2A, 0x2A);
inline const QColor CadetBlue(0x5F, 0x9E, 0xA0);
inline const QColor Crimson(0xDC, 0x14, 0x3C);
inline const QColor DarkOrange(0xFF, 0x8C, 0x00);
inline const QColor DarkBlue(0x00, 0x00, 0x8B);
inline const QColor DarkMagenta(0x8B, 0x00, 0x8B);
inline const QColor DarkOliveGreen(0x55, 0x6B, 0x2F);
inline const QColor DarkViolet(0x94, 0x00, 0xD3);
inline const QColor Navy(0x00, 0x00, 0x80);

}  // namespace aurivel::colours
