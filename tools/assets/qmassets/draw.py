"""Drawing primitives on a cairo context: shapes, gradients, rims, text, motifs.

Coordinates are image pixels, y down. Colours are (r, g, b, a) tuples.
"""

import math
import random

import cairo
import gi

gi.require_version("Pango", "1.0")
gi.require_version("PangoCairo", "1.0")
from gi.repository import Pango, PangoCairo  # noqa: E402

from . import palette as pal  # noqa: E402

FONT_FAMILY = "Roboto"


# ---------------------------------------------------------------- paths

def rounded_rect(ctx, x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def lozenge(ctx, x, y, w, h, point):
    """A long hexagon with pointed ends, the classic quiz-show answer shape."""
    ctx.new_sub_path()
    ctx.move_to(x, y + h / 2)
    ctx.line_to(x + point, y)
    ctx.line_to(x + w - point, y)
    ctx.line_to(x + w, y + h / 2)
    ctx.line_to(x + w - point, y + h)
    ctx.line_to(x + point, y + h)
    ctx.close_path()


def polygon(ctx, points):
    ctx.new_sub_path()
    ctx.move_to(*points[0])
    for p in points[1:]:
        ctx.line_to(*p)
    ctx.close_path()


def star_points(cx, cy, r_out, r_in, n=5, turn=-math.pi / 2):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = turn + i * math.pi / n
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


# ---------------------------------------------------------------- paint

def vgrad(y0, y1, *stops):
    """A vertical linear gradient; stops are colours spread evenly, or (offset, colour)."""
    g = cairo.LinearGradient(0, y0, 0, y1)
    _add_stops(g, stops)
    return g


def hgrad(x0, x1, *stops):
    g = cairo.LinearGradient(x0, 0, x1, 0)
    _add_stops(g, stops)
    return g


def rgrad(cx, cy, r, *stops):
    g = cairo.RadialGradient(cx, cy, 0, cx, cy, r)
    _add_stops(g, stops)
    return g


def _add_stops(g, stops):
    n = len(stops)
    for i, s in enumerate(stops):
        if len(s) == 2:
            off, col = s
        else:
            off, col = (i / (n - 1) if n > 1 else 0), s
        g.add_color_stop_rgba(off, *col)


def with_alpha(col, a):
    return (col[0], col[1], col[2], col[3] * a)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(4))


def lighter(col, t):
    return mix(col, pal.WHITE, t)


def darker(col, t):
    return mix(col, (0, 0, 0, col[3]), t)


def fill_path(ctx, source, preserve=False):
    ctx.set_source(source) if isinstance(source, cairo.Pattern) else ctx.set_source_rgba(*source)
    ctx.fill_preserve() if preserve else ctx.fill()


def stroke_path(ctx, source, width, preserve=False):
    ctx.set_line_width(width)
    ctx.set_source(source) if isinstance(source, cairo.Pattern) else ctx.set_source_rgba(*source)
    ctx.stroke_preserve() if preserve else ctx.stroke()


def glow(ctx, make_path, colour, width, steps=8):
    """A soft halo around a path: wide faint strokes down to narrow bright ones."""
    ctx.save()
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    for i in range(steps, 0, -1):
        make_path()
        stroke_path(ctx, with_alpha(colour, 0.6 / steps), width * i / steps)
    ctx.restore()


def gold_rim(ctx, make_path, y0, y1, p, width):
    """The shared gold frame: a dark outer line, a bright bevelled band, a fine inner line."""
    ctx.save()
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    make_path()
    stroke_path(ctx, darker(p.rim_dark, 0.45), width + 3)
    make_path()
    stroke_path(ctx, vgrad(y0, y1, p.rim_light, p.rim_dark, p.rim_light, p.rim_dark), width)
    make_path()
    stroke_path(ctx, with_alpha(pal.WHITE, 0.55), max(1.0, width / 5))
    ctx.restore()


def gloss(ctx, make_path, y0, y1, strength=0.35):
    """A top-half shine clipped to the shape."""
    ctx.save()
    make_path()
    ctx.clip()
    mid = y0 + (y1 - y0) * 0.5
    ctx.rectangle(-10000, y0, 20000, mid - y0)
    fill_path(ctx, vgrad(y0, mid, with_alpha(pal.WHITE, strength), with_alpha(pal.WHITE, 0.0)))
    ctx.restore()


def drop_shadow(ctx, make_path, dx=0, dy=4, alpha=0.35, spread=6):
    ctx.save()
    ctx.translate(dx, dy)
    for i in range(spread, 0, -1):
        make_path()
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        stroke_path(ctx, (0, 0, 0, alpha / spread), i * 2)
    make_path()
    fill_path(ctx, (0, 0, 0, alpha))
    ctx.restore()


# ---------------------------------------------------------------- text

def _layout(ctx, text, size, weight, width, align):
    layout = PangoCairo.create_layout(ctx)
    desc = Pango.FontDescription()
    desc.set_family(FONT_FAMILY)
    desc.set_weight(weight)
    desc.set_absolute_size(size * Pango.SCALE)
    layout.set_font_description(desc)
    layout.set_alignment(align)
    if width:
        layout.set_width(int(width * Pango.SCALE))
        layout.set_wrap(Pango.WrapMode.WORD)
    layout.set_text(text, -1)
    return layout


def text_size(ctx, text, size, weight=Pango.Weight.BOLD):
    _, logical = _layout(ctx, text, size, weight, None, Pango.Alignment.CENTER).get_pixel_extents()
    return logical.width, logical.height


def fit_size(ctx, text, size, max_width, weight=Pango.Weight.BOLD):
    """The largest size up to `size` at which the text fits on one line of max_width."""
    while size > 8 and text_size(ctx, text, size, weight)[0] > max_width:
        size -= 1
    return size


def text(ctx, s, cx, cy, size, colour=pal.WHITE, weight=Pango.Weight.BOLD, outline=None,
         outline_width=0.0, shadow=True, width=None, align=Pango.Alignment.CENTER, fill=None):
    """Draws text centred on (cx, cy); an outline, a drop shadow and a gradient fill are optional."""
    layout = _layout(ctx, s, size, weight, width, align)
    _, logical = layout.get_pixel_extents()
    x = cx - (width if width else logical.width) / 2 - (0 if width else logical.x)
    y = cy - logical.height / 2 - logical.y
    ctx.save()
    if shadow:
        ctx.move_to(x + size * 0.04, y + size * 0.07)
        PangoCairo.layout_path(ctx, layout)
        fill_path(ctx, (0, 0, 0, 0.5))
    ctx.move_to(x, y)
    PangoCairo.layout_path(ctx, layout)
    if outline:
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        stroke_path(ctx, outline, outline_width, preserve=True)
    fill_path(ctx, fill if fill is not None else colour)
    ctx.restore()


# ---------------------------------------------------------------- motifs

def snowflake(ctx, cx, cy, r, colour=pal.WHITE, width=None):
    ctx.save()
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_width(width or max(1.0, r / 6))
    ctx.set_source_rgba(*colour)
    for i in range(6):
        a = i * math.pi / 3
        ex, ey = cx + r * math.cos(a), cy + r * math.sin(a)
        ctx.move_to(cx, cy)
        ctx.line_to(ex, ey)
        for side in (-1, 1):
            bx, by = cx + 0.55 * r * math.cos(a), cy + 0.55 * r * math.sin(a)
            b = a + side * math.pi / 4
            ctx.move_to(bx, by)
            ctx.line_to(bx + 0.35 * r * math.cos(b), by + 0.35 * r * math.sin(b))
    ctx.stroke()
    ctx.restore()


def snow_cap(ctx, x, y, w, depth, seed=7):
    """A drift of snow lying on a top edge from x to x + w at height y."""
    rnd = random.Random(seed)
    ctx.save()
    ctx.new_path()
    ctx.move_to(x, y + depth * 0.2)
    steps = max(3, int(w / (depth * 1.6)))
    for i in range(steps):
        x0 = x + w * i / steps
        x1 = x + w * (i + 1) / steps
        sag = depth * rnd.uniform(0.55, 1.0)
        ctx.curve_to(x0 + (x1 - x0) * 0.3, y + sag, x0 + (x1 - x0) * 0.7, y + sag, x1, y + depth * 0.25)
    ctx.line_to(x + w, y - depth * 0.35)
    ctx.curve_to(x + w * 0.66, y - depth * 0.6, x + w * 0.33, y - depth * 0.6, x, y - depth * 0.35)
    ctx.close_path()
    fill_path(ctx, vgrad(y - depth * 0.6, y + depth, pal.WHITE, pal.rgb("#dfeaf5")), preserve=True)
    stroke_path(ctx, pal.rgb("#9fb6cc", 0.8), 1.2)
    ctx.restore()


def holly(ctx, cx, cy, s):
    """Two holly leaves and three berries."""
    ctx.save()
    for side in (-1, 1):
        ctx.save()
        ctx.translate(cx, cy)
        ctx.rotate(side * 0.5)
        ctx.scale(side, 1)
        ctx.new_path()
        ctx.move_to(0, 0)
        ctx.curve_to(s * 0.3, -s * 0.45, s * 0.8, -s * 0.35, s * 1.1, -s * 0.05)
        ctx.curve_to(s * 0.8, s * 0.2, s * 0.3, s * 0.25, 0, 0)
        fill_path(ctx, vgrad(-s * 0.4, s * 0.2, pal.rgb("#3fae4f"), pal.rgb("#135e24")), preserve=True)
        stroke_path(ctx, pal.rgb("#0a3314"), max(1.0, s / 14))
        ctx.restore()
    for bx, by in ((-s * 0.16, s * 0.1), (s * 0.16, s * 0.1), (0, -s * 0.12)):
        ctx.arc(cx + bx, cy + by, s * 0.17, 0, 2 * math.pi)
        fill_path(ctx, rgrad(cx + bx - s * 0.05, cy + by - s * 0.05, s * 0.2, pal.rgb("#ff6b6b"), pal.rgb("#b0141c")))
    ctx.restore()


def sparkle(ctx, cx, cy, r, colour):
    ctx.save()
    polygon(ctx, star_points(cx, cy, r, r * 0.18, 4, 0))
    fill_path(ctx, colour)
    ctx.arc(cx, cy, r * 0.25, 0, 2 * math.pi)
    fill_path(ctx, with_alpha(pal.WHITE, 0.9))
    ctx.restore()


def scatter_snow(ctx, w, h, count, seed, size=(2, 6)):
    rnd = random.Random(seed)
    for _ in range(count):
        x, y, r = rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(*size)
        if rnd.random() < 0.25:
            snowflake(ctx, x, y, r * 1.8, with_alpha(pal.WHITE, rnd.uniform(0.35, 0.8)))
        else:
            ctx.arc(x, y, r * 0.6, 0, 2 * math.pi)
            fill_path(ctx, with_alpha(pal.WHITE, rnd.uniform(0.25, 0.7)))


def checker(ctx, x, y, w, h, cell=10):
    """The transparency checkerboard of the contact sheet."""
    ctx.save()
    ctx.rectangle(x, y, w, h)
    ctx.clip()
    fill_path(ctx, pal.rgb("#3a3a44"))
    ctx.rectangle(x, y, w, h)
    ctx.fill()
    ctx.set_source_rgba(*pal.rgb("#4a4a56"))
    for j in range(int(h / cell) + 1):
        for i in range(int(w / cell) + 1):
            if (i + j) % 2 == 0:
                ctx.rectangle(x + i * cell, y + j * cell, cell, cell)
    ctx.fill()
    ctx.restore()
