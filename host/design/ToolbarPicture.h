// The module's toolbar bitmap as the toolbar's picture, drawn with the pixels
// the screen has: a 16-pixel bitmap on a screen of two pixels for each of its
// own would otherwise be stretched, and blurred, by the icon's scaling.
#pragma once

#include <QIcon>
#include <QImage>

// `image` enlarged `factor` times (2, 3 or 4) the way pixel art is: each of
// its pixels becomes a block of its own colour, except where two neighbours
// of one colour meet at a corner, which the block rounds off; so the edges
// follow the picture's outline instead of its staircase, with no colour that
// the picture does not have.
QImage EnlargePixelArt(const QImage& image, int factor);

// The picture at the screen densities of 1 to 4, each with its own pixels.
QIcon ToolbarPicture(const QImage& bitmap);
