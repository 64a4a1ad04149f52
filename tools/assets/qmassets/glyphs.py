"""Symbols drawn centred on (cx, cy) within a radius s, in light colours for dark buttons."""

import math

from . import draw as d
from . import palette as pal

INK = pal.rgb("#2a1660")
LIGHT = pal.WHITE


def _outlined(ctx, colour=LIGHT, line=None, s=10):
    d.fill_path(ctx, colour, preserve=True)
    d.stroke_path(ctx, INK, line or max(1.5, s * 0.09))


def play(ctx, cx, cy, s):
    d.polygon(ctx, [(cx - s * 0.45, cy - s * 0.7), (cx + s * 0.75, cy), (cx - s * 0.45, cy + s * 0.7)])
    _outlined(ctx, s=s)


def swords(ctx, cx, cy, s):
    ctx.save()
    ctx.set_line_cap(1)
    for side in (-1, 1):
        ctx.save()
        ctx.translate(cx, cy)
        ctx.rotate(side * math.pi / 4)
        ctx.rectangle(-s * 0.09, -s * 0.95, s * 0.18, s * 1.35)
        _outlined(ctx, s=s)
        ctx.rectangle(-s * 0.35, s * 0.38, s * 0.7, s * 0.14)
        _outlined(ctx, pal.SAFE_GOLD, s=s)
        ctx.rectangle(-s * 0.08, s * 0.52, s * 0.16, s * 0.4)
        _outlined(ctx, pal.rgb("#8a4b12"), s=s)
        ctx.restore()
    ctx.restore()


def trophy(ctx, cx, cy, s):
    ctx.new_path()
    ctx.move_to(cx - s * 0.6, cy - s * 0.75)
    ctx.line_to(cx + s * 0.6, cy - s * 0.75)
    ctx.curve_to(cx + s * 0.6, cy + s * 0.1, cx + s * 0.3, cy + s * 0.3, cx, cy + s * 0.3)
    ctx.curve_to(cx - s * 0.3, cy + s * 0.3, cx - s * 0.6, cy + s * 0.1, cx - s * 0.6, cy - s * 0.75)
    ctx.close_path()
    _outlined(ctx, LIGHT, s=s)
    for side in (-1, 1):
        ctx.new_path()
        ctx.arc(cx + side * s * 0.62, cy - s * 0.4, s * 0.24, 0, 2 * math.pi)
        d.stroke_path(ctx, LIGHT, s * 0.12)
    ctx.rectangle(cx - s * 0.12, cy + s * 0.3, s * 0.24, s * 0.3)
    _outlined(ctx, s=s)
    d.rounded_rect(ctx, cx - s * 0.45, cy + s * 0.58, s * 0.9, s * 0.25, s * 0.06)
    _outlined(ctx, s=s)


def grid(ctx, cx, cy, s):
    k = s * 0.62
    for i in (-1, 1):
        for j in (-1, 1):
            d.rounded_rect(ctx, cx + i * k * 0.55 - k * 0.45, cy + j * k * 0.55 - k * 0.45, k * 0.9, k * 0.9, k * 0.2)
            _outlined(ctx, s=s)


def gift(ctx, cx, cy, s):
    d.rounded_rect(ctx, cx - s * 0.8, cy - s * 0.2, s * 1.6, s * 1.0, s * 0.08)
    d.fill_path(ctx, pal.rgb("#e8323a"), preserve=True)
    d.stroke_path(ctx, INK, s * 0.08)
    d.rounded_rect(ctx, cx - s * 0.9, cy - s * 0.5, s * 1.8, s * 0.36, s * 0.08)
    d.fill_path(ctx, pal.rgb("#ff5a5f"), preserve=True)
    d.stroke_path(ctx, INK, s * 0.08)
    ctx.rectangle(cx - s * 0.13, cy - s * 0.5, s * 0.26, s * 1.3)
    d.fill_path(ctx, pal.SAFE_GOLD)
    for side in (-1, 1):
        ctx.save()
        ctx.translate(cx + side * s * 0.28, cy - s * 0.68)
        ctx.scale(s * 0.3, s * 0.18)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()
        d.fill_path(ctx, pal.SAFE_GOLD, preserve=True)
        d.stroke_path(ctx, INK, s * 0.06)
    d.text(ctx, "?", cx + s * 0.45, cy + s * 0.3, s * 0.8, LIGHT, shadow=False, outline=INK, outline_width=2)


def gamepad(ctx, cx, cy, s):
    d.rounded_rect(ctx, cx - s * 0.95, cy - s * 0.45, s * 1.9, s * 0.95, s * 0.45)
    _outlined(ctx, s=s)
    ctx.rectangle(cx - s * 0.68, cy - s * 0.07, s * 0.5, s * 0.14)
    ctx.rectangle(cx - s * 0.5, cy - s * 0.25, s * 0.14, s * 0.5)
    d.fill_path(ctx, INK)
    for (dx, dy, col) in ((0.45, -0.15, pal.RED), (0.65, 0.08, pal.GREEN), (0.25, 0.08, pal.SAFE_GOLD)):
        ctx.arc(cx + dx * s, cy + dy * s, s * 0.11, 0, 2 * math.pi)
        d.fill_path(ctx, col)


def gear(ctx, cx, cy, s):
    teeth = 8
    pts = []
    for i in range(teeth * 4):
        a = i * math.pi * 2 / (teeth * 4)
        r = s * (0.95 if (i % 4) in (1, 2) else 0.72)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d.polygon(ctx, pts)
    ctx.new_sub_path()
    ctx.arc_negative(cx, cy, s * 0.3, 2 * math.pi, 0)
    _outlined(ctx, s=s)


def share(ctx, cx, cy, s):
    nodes = [(cx + s * 0.5, cy - s * 0.6), (cx - s * 0.55, cy), (cx + s * 0.5, cy + s * 0.6)]
    ctx.move_to(*nodes[0])
    ctx.line_to(*nodes[1])
    ctx.line_to(*nodes[2])
    d.stroke_path(ctx, LIGHT, s * 0.16)
    for n in nodes:
        ctx.arc(n[0], n[1], s * 0.27, 0, 2 * math.pi)
        _outlined(ctx, s=s)


def people(ctx, cx, cy, s):
    for dx, scale, col in ((-0.5, 0.75, pal.rgb("#c9d4ff")), (0.5, 0.75, pal.rgb("#c9d4ff")), (0, 1.0, LIGHT)):
        px, k = cx + dx * s, s * scale
        ctx.arc(px, cy - k * 0.35, k * 0.32, 0, 2 * math.pi)
        _outlined(ctx, col, s=s)
        ctx.new_path()
        ctx.arc(px, cy + k * 0.75, k * 0.6, math.pi, 2 * math.pi)
        ctx.close_path()
        _outlined(ctx, col, s=s)


def audience(ctx, cx, cy, s):
    heights = (0.5, 1.2, 0.8, 0.35)
    bw = s * 0.36
    for i, hgt in enumerate(heights):
        x = cx - s * 0.85 + i * bw * 1.3
        d.rounded_rect(ctx, x, cy + s * 0.7 - hgt * s, bw, hgt * s, bw * 0.2)
        _outlined(ctx, pal.SAFE_GOLD if i == 1 else LIGHT, s=s)


def fifty(ctx, cx, cy, s):
    d.text(ctx, "50:50", cx, cy, s * 0.95, LIGHT, outline=INK, outline_width=3)


def phone(ctx, cx, cy, s):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(-math.pi / 4)
    ctx.new_path()
    ctx.move_to(-s * 0.9, -s * 0.15)
    ctx.curve_to(-s * 0.9, -s * 0.6, s * 0.9, -s * 0.6, s * 0.9, -s * 0.15)
    ctx.line_to(s * 0.9, s * 0.15)
    ctx.line_to(s * 0.5, s * 0.15)
    ctx.line_to(s * 0.45, -s * 0.05)
    ctx.line_to(-s * 0.45, -s * 0.05)
    ctx.line_to(-s * 0.5, s * 0.15)
    ctx.line_to(-s * 0.9, s * 0.15)
    ctx.close_path()
    _outlined(ctx, s=s)
    ctx.restore()


def stop(ctx, cx, cy, s):
    pts = [(cx + s * math.cos(a), cy + s * math.sin(a)) for a in (math.pi / 8 + i * math.pi / 4 for i in range(8))]
    d.polygon(ctx, pts)
    d.fill_path(ctx, pal.rgb("#e8323a"), preserve=True)
    d.stroke_path(ctx, LIGHT, s * 0.1)
    d.text(ctx, "STOP", cx, cy, s * 0.55, LIGHT, shadow=False)


def magnifier(ctx, cx, cy, s):
    ctx.set_line_cap(1)
    ctx.move_to(cx + s * 0.3, cy + s * 0.3)
    ctx.line_to(cx + s * 0.9, cy + s * 0.9)
    d.stroke_path(ctx, INK, s * 0.36)
    ctx.move_to(cx + s * 0.3, cy + s * 0.3)
    ctx.line_to(cx + s * 0.9, cy + s * 0.9)
    d.stroke_path(ctx, pal.rgb("#c08a1e"), s * 0.24)
    ctx.arc(cx - s * 0.15, cy - s * 0.15, s * 0.6, 0, 2 * math.pi)
    d.fill_path(ctx, pal.rgb("#bfe6ff", 0.55), preserve=True)
    d.stroke_path(ctx, INK, s * 0.26)
    ctx.arc(cx - s * 0.15, cy - s * 0.15, s * 0.6, 0, 2 * math.pi)
    d.stroke_path(ctx, pal.SAFE_GOLD, s * 0.15)
    ctx.arc(cx - s * 0.32, cy - s * 0.32, s * 0.2, math.pi, 1.5 * math.pi)
    d.stroke_path(ctx, LIGHT, s * 0.08)


def stopwatch(ctx, cx, cy, s):
    ctx.rectangle(cx - s * 0.18, cy - s * 1.0, s * 0.36, s * 0.22)
    d.fill_path(ctx, pal.SAFE_GOLD)
    ctx.arc(cx, cy + s * 0.08, s * 0.85, 0, 2 * math.pi)
    d.fill_path(ctx, LIGHT, preserve=True)
    d.stroke_path(ctx, pal.SAFE_GOLD, s * 0.16)
    ctx.set_line_cap(1)
    ctx.move_to(cx, cy + s * 0.08)
    ctx.line_to(cx, cy - s * 0.5)
    ctx.move_to(cx, cy + s * 0.08)
    ctx.line_to(cx + s * 0.38, cy + s * 0.25)
    d.stroke_path(ctx, pal.rgb("#d0202a"), s * 0.13)


def speaker(ctx, cx, cy, s, muted=False):
    d.polygon(ctx, [(cx - s * 0.9, cy - s * 0.3), (cx - s * 0.5, cy - s * 0.3), (cx, cy - s * 0.75),
                    (cx, cy + s * 0.75), (cx - s * 0.5, cy + s * 0.3), (cx - s * 0.9, cy + s * 0.3)])
    _outlined(ctx, s=s)
    ctx.set_line_cap(1)
    if muted:
        for a, b in (((0.3, -0.4), (0.95, 0.4)), ((0.3, 0.4), (0.95, -0.4))):
            ctx.move_to(cx + a[0] * s, cy + a[1] * s)
            ctx.line_to(cx + b[0] * s, cy + b[1] * s)
        d.stroke_path(ctx, pal.RED, s * 0.18)
        return
    for r in (0.4, 0.72):
        ctx.new_path()
        ctx.arc(cx + s * 0.05, cy, s * r, -0.9, 0.9)
        d.stroke_path(ctx, LIGHT, s * 0.13)


def coin(ctx, cx, cy, s):
    ctx.arc(cx, cy, s, 0, 2 * math.pi)
    d.fill_path(ctx, d.rgrad(cx - s * 0.3, cy - s * 0.4, s * 1.5, pal.rgb("#fff6c8"), pal.rgb("#f2b526"), pal.rgb("#9a6308")))
    ctx.arc(cx, cy, s, 0, 2 * math.pi)
    d.stroke_path(ctx, pal.rgb("#6a4204"), s * 0.08)
    ctx.arc(cx, cy, s * 0.74, 0, 2 * math.pi)
    d.stroke_path(ctx, pal.rgb("#b07a12"), s * 0.07)
    d.text(ctx, "$", cx, cy + s * 0.02, s * 1.15, pal.rgb("#8a5608"), shadow=False)


def check(ctx, cx, cy, s, colour=LIGHT):
    ctx.set_line_cap(1)
    ctx.set_line_join(1)
    ctx.move_to(cx - s * 0.55, cy + s * 0.02)
    ctx.line_to(cx - s * 0.15, cy + s * 0.42)
    ctx.line_to(cx + s * 0.6, cy - s * 0.45)
    d.stroke_path(ctx, INK, s * 0.42, preserve=True)
    d.stroke_path(ctx, colour, s * 0.26)


def cross(ctx, cx, cy, s, colour=LIGHT):
    ctx.set_line_cap(1)
    for a, b in (((-1, -1), (1, 1)), ((-1, 1), (1, -1))):
        ctx.move_to(cx + a[0] * s * 0.5, cy + a[1] * s * 0.5)
        ctx.line_to(cx + b[0] * s * 0.5, cy + b[1] * s * 0.5)
    d.stroke_path(ctx, colour, s * 0.26)


def door(ctx, cx, cy, s):
    """An exit arrow: back to the previous screen."""
    ctx.set_line_cap(1)
    ctx.set_line_join(1)
    ctx.move_to(cx + s * 0.6, cy)
    ctx.line_to(cx - s * 0.5, cy)
    ctx.move_to(cx - s * 0.1, cy - s * 0.45)
    ctx.line_to(cx - s * 0.55, cy)
    ctx.line_to(cx - s * 0.1, cy + s * 0.45)
    d.stroke_path(ctx, INK, s * 0.42, preserve=True)
    d.stroke_path(ctx, LIGHT, s * 0.26)


def download(ctx, cx, cy, s):
    ctx.set_line_cap(1)
    ctx.set_line_join(1)
    ctx.move_to(cx, cy - s * 0.7)
    ctx.line_to(cx, cy + s * 0.2)
    ctx.move_to(cx - s * 0.45, cy - s * 0.2)
    ctx.line_to(cx, cy + s * 0.25)
    ctx.line_to(cx + s * 0.45, cy - s * 0.2)
    ctx.move_to(cx - s * 0.7, cy + s * 0.65)
    ctx.line_to(cx + s * 0.7, cy + s * 0.65)
    d.stroke_path(ctx, INK, s * 0.36, preserve=True)
    d.stroke_path(ctx, LIGHT, s * 0.22)


# ---------------------------------------------------------------- categories

def globe(ctx, cx, cy, s):
    ctx.arc(cx, cy, s, 0, 2 * math.pi)
    d.fill_path(ctx, d.rgrad(cx - s * 0.3, cy - s * 0.3, s * 1.4, pal.rgb("#7fd4ff"), pal.rgb("#1d6fd0")))
    ctx.save()
    ctx.arc(cx, cy, s, 0, 2 * math.pi)
    ctx.clip()
    for (dx, dy, rx, ry) in ((-0.35, -0.3, 0.45, 0.3), (0.35, 0.25, 0.35, 0.45), (-0.2, 0.55, 0.3, 0.2)):
        ctx.save()
        ctx.translate(cx + dx * s, cy + dy * s)
        ctx.scale(rx * s, ry * s)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()
        d.fill_path(ctx, pal.rgb("#3fbf5a"))
    ctx.restore()
    ctx.arc(cx, cy, s, 0, 2 * math.pi)
    d.stroke_path(ctx, INK, s * 0.08)
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(0.45, 1)
    ctx.arc(0, 0, s, 0, 2 * math.pi)
    ctx.restore()
    ctx.move_to(cx - s, cy)
    ctx.line_to(cx + s, cy)
    d.stroke_path(ctx, pal.rgb("#ffffff", 0.6), s * 0.05)


def atom(ctx, cx, cy, s):
    for i in range(3):
        ctx.save()
        ctx.translate(cx, cy)
        ctx.rotate(i * math.pi / 3)
        ctx.scale(1, 0.36)
        ctx.arc(0, 0, s, 0, 2 * math.pi)
        ctx.restore()
        d.stroke_path(ctx, LIGHT, s * 0.1)
    ctx.arc(cx, cy, s * 0.2, 0, 2 * math.pi)
    d.fill_path(ctx, pal.SAFE_GOLD)


def column(ctx, cx, cy, s):
    d.polygon(ctx, [(cx - s * 0.9, cy - s * 0.55), (cx, cy - s * 0.95), (cx + s * 0.9, cy - s * 0.55)])
    _outlined(ctx, s=s)
    for i in range(4):
        x = cx - s * 0.68 + i * s * 0.45
        ctx.rectangle(x - s * 0.1, cy - s * 0.45, s * 0.2, s * 1.05)
        _outlined(ctx, s=s)
    ctx.rectangle(cx - s * 0.95, cy + s * 0.6, s * 1.9, s * 0.25)
    _outlined(ctx, s=s)


def film(ctx, cx, cy, s):
    d.polygon(ctx, d.star_points(cx, cy, s, s * 0.45))
    d.fill_path(ctx, pal.SAFE_GOLD, preserve=True)
    d.stroke_path(ctx, INK, s * 0.08)
    d.text(ctx, "\u266a", cx + s * 0.02, cy + s * 0.08, s * 0.8, INK, shadow=False)


def ball(ctx, cx, cy, s):
    ctx.arc(cx, cy, s, 0, 2 * math.pi)
    d.fill_path(ctx, LIGHT, preserve=True)
    d.stroke_path(ctx, INK, s * 0.08)
    d.polygon(ctx, [(cx + s * 0.35 * math.cos(a), cy + s * 0.35 * math.sin(a))
                    for a in (-math.pi / 2 + i * 2 * math.pi / 5 for i in range(5))])
    d.fill_path(ctx, INK)
    for i in range(5):
        a = -math.pi / 2 + i * 2 * math.pi / 5
        ctx.move_to(cx + s * 0.35 * math.cos(a), cy + s * 0.35 * math.sin(a))
        ctx.line_to(cx + s * 0.95 * math.cos(a), cy + s * 0.95 * math.sin(a))
    d.stroke_path(ctx, INK, s * 0.07)


def leaf(ctx, cx, cy, s):
    ctx.new_path()
    ctx.move_to(cx - s * 0.7, cy + s * 0.75)
    ctx.curve_to(cx - s * 0.9, cy - s * 0.4, cx + s * 0.1, cy - s * 0.95, cx + s * 0.85, cy - s * 0.85)
    ctx.curve_to(cx + s * 0.9, cy, cx + s * 0.2, cy + s * 0.8, cx - s * 0.7, cy + s * 0.75)
    ctx.close_path()
    d.fill_path(ctx, d.vgrad(cy - s, cy + s, pal.rgb("#9cf07a"), pal.rgb("#2c9a3c")), preserve=True)
    d.stroke_path(ctx, INK, s * 0.08)
    ctx.move_to(cx - s * 0.7, cy + s * 0.75)
    ctx.curve_to(cx - s * 0.1, cy + s * 0.1, cx + s * 0.3, cy - s * 0.4, cx + s * 0.8, cy - s * 0.8)
    d.stroke_path(ctx, pal.rgb("#1d5e25"), s * 0.07)
