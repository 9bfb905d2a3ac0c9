// A page designer draws every object before it publishes, and drawing
// measures the bar's height, which the mobile toggle's padding is made from.
// The stand-in host measures the bar the same way before it publishes.
#pragma once

class CCorvidaExtension;

// The text height of the bar's font in pixels, from the metrics of Arial
// (and its metric twin Liberation Sans): ascent 0.905 and descent 0.212 of
// the em, each rounded up as a screen font's cell is.
int EstimateTextHeight(int fontPoints);

// Sets the bar's measured height: top and bottom padding, one border width
// and the text height.
void MeasureBar(CCorvidaExtension& bar);
