#!/usr/bin/env python3
"""Turns the window's bitmap face into an outline font whose outlines are its pixels.

    web/pixel_font.py BITMAP.ttf OUT.woff [ADVANCES.txt]

Browsers draw only outline glyphs, and the bitmap-only TrueType of the window
face has none. This takes the strike drawn for a 13-pixel line (character
height 11, the window font's) and gives every glyph one square per pixel, so
that at a font size of 11 CSS pixels each square is one pixel, on the pixel
grid, and every text is as wide as on the desktop. Scaled, the squares stay
sharp squares. Advance widths are the strike's own; ADVANCES.txt lists them
in pixels, one "CODEPOINT ADVANCE" line per character (decimal), for the
page's generator to place captions as the desktop does. Needs fontTools
(Debian: python3-fonttools).
"""
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

PIXEL = 100  # font units per pixel
LINE_ASCENT, LINE_DESCENT = 11, 2  # the strike the window font uses
FAMILY = 'Lagoral UI'


def strike_for_line(font):
    """The bitmap strike with the window font's ascent and descent."""
    for index, strike in enumerate(font['EBLC'].strikes):
        hori = strike.bitmapSizeTable.hori
        if hori.ascender == LINE_ASCENT and -hori.descender == LINE_DESCENT:
            return index, strike
    sys.exit('no strike with ascent %d and descent %d' % (LINE_ASCENT, LINE_DESCENT))


def shared_metrics(strike):
    """Metrics kept in the index for glyphs whose data holds none (format 5)."""
    metrics = {}
    for sub in strike.indexSubTables:
        if hasattr(sub, 'metrics'):
            for name in sub.names:
                metrics[name] = sub.metrics
    return metrics


class Metrics:
    """Small and big glyph metrics alike (only the horizontal ones are used)."""

    def __init__(self, m):
        self.width, self.height = m.width, m.height
        self.BearingX = getattr(m, 'BearingX', getattr(m, 'horiBearingX', 0))
        self.BearingY = getattr(m, 'BearingY', getattr(m, 'horiBearingY', 0))
        self.Advance = getattr(m, 'Advance', getattr(m, 'horiAdvance', 0))


def pixels(glyph, metrics):
    """Rows of booleans from a bit-aligned glyph image, most significant bit first."""
    data = glyph.imageData
    rows = []
    for r in range(metrics.height):
        row = []
        for c in range(metrics.width):
            bit = r * metrics.width + c
            row.append(bool(data[bit // 8] & (0x80 >> (bit % 8))))
        rows.append(row)
    return rows


def outline(rows, metrics):
    """One closed square per run of pixels in a row, clockwise (TrueType)."""
    pen = TTGlyphPen(None)
    for r, row in enumerate(rows):
        top = (metrics.BearingY - r) * PIXEL
        c = 0
        while c < len(row):
            if not row[c]:
                c += 1
                continue
            start = c
            while c < len(row) and row[c]:
                c += 1
            left = (metrics.BearingX + start) * PIXEL
            right = (metrics.BearingX + c) * PIXEL
            pen.moveTo((left, top - PIXEL))
            pen.lineTo((left, top))
            pen.lineTo((right, top))
            pen.lineTo((right, top - PIXEL))
            pen.closePath()
    return pen.glyph()


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit('usage: pixel_font.py BITMAP.ttf OUT.woff [ADVANCES.txt]')
    source = TTFont(sys.argv[1])
    index, strike = strike_for_line(source)
    shared = shared_metrics(strike)
    data = source['EBDT'].strikeData[index]
    order = source.getGlyphOrder()

    glyphs, advances = {}, {}
    for name in order:
        glyph = data.get(name)
        if glyph is None:
            glyphs[name] = TTGlyphPen(None).glyph()
            advances[name] = (0, 0)
            continue
        metrics = Metrics(getattr(glyph, 'metrics', None) or shared[name])
        glyphs[name] = outline(pixels(glyph, metrics), metrics)
        advances[name] = (metrics.Advance * PIXEL, metrics.BearingX * PIXEL)

    em = LINE_ASCENT * PIXEL  # 11 CSS pixels of font size: one unit square a pixel
    builder = FontBuilder(em, isTTF=True)
    builder.setupGlyphOrder(order)
    builder.setupCharacterMap(source['cmap'].getBestCmap())
    builder.setupGlyf(glyphs)
    builder.setupHorizontalMetrics(advances)
    ascent, descent = LINE_ASCENT * PIXEL, LINE_DESCENT * PIXEL
    builder.setupHorizontalHeader(ascent=ascent, descent=-descent, lineGap=0)
    builder.setupNameTable({
        'familyName': FAMILY,
        'styleName': 'Regular',
        'copyright': 'Copyright (c) 1993-2022 Wine project authors; LGPL-2.1+ '
                     '(outlines drawn from the pixels of Wine\'s ms_sans_serif.ttf)',
        'licenseDescription': 'GNU Lesser General Public License, version 2.1 or later',
    })
    builder.setupOS2(sTypoAscender=ascent, sTypoDescender=-descent, sTypoLineGap=0,
                     usWinAscent=ascent, usWinDescent=descent, fsSelection=0x40 | 0x80,
                     usWeightClass=400, version=4)
    builder.setupPost()
    # The source's dates, not today's: the same font gives the same bytes,
    # so the site's version changes only when something in it does.
    builder.font['head'].created = source['head'].created
    builder.font['head'].modified = source['head'].modified
    builder.font.recalcTimestamp = False
    builder.font.flavor = 'woff'
    builder.save(sys.argv[2])
    if len(sys.argv) == 4:
        with open(sys.argv[3], 'w', encoding='ascii') as out:
            for code, name in sorted(source['cmap'].getBestCmap().items()):
                out.write('%d %d\n' % (code, advances[name][0] // PIXEL))


if __name__ == '__main__':
    main()
